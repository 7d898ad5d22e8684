/*
 * Holds the sprites of the level screen and picks out the set that the cells of a level need.
 * AnswerTools gets each sprite by its art name when it is constructed; Skin gathers five of them
 * into a CellSkin, in the PRO look or the plain one, and Face then chooses among the faces of that
 * skin by the state of the answer.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "play/rings/AnswerType.h"

namespace lumarix {

/// The look that all cells of a level share.
struct CellSkin {
    // Default falls through to the normal face. The result refers to a field of this skin, so the
    // skin must outlive its use.
    const Sprite& Face(AnswerType state) const {
        return state == AnswerType::Right ? right : state == AnswerType::Wrong ? wrong : normal;
    }

    Sprite normal;
    Sprite right;
    Sprite wrong;
    Sprite border;
    Sprite mask;
    bool isDark = false;  ///< Its faces need white text.
};

/// The sprites of the level screen.
struct AnswerTools {
    CellSkin Skin(bool isPro) const {
        // The values fill CellSkin by position, so they must follow the order of its fields. Two
        // sprites swapped by mistake would still compile.
        if (isPro) return {defaultChoicePRO, rightChoicePRO, wrongChoicePRO, borderNormalChoicePRO, maskPRO, true};
        return {defaultChoice, rightChoice, wrongChoice, borderNormalChoice, mask, false};
    }

    Sprite background1 = Sprite::Art("play/background1");
    Sprite background2 = Sprite::Art("play/background2");
    Sprite background3 = Sprite::Art("play/background3");
    Sprite background4 = Sprite::Art("play/background4");
    Sprite background5 = Sprite::Art("play/background5");
    Sprite background6 = Sprite::Art("play/background6");

    Sprite rightChoicePRO = Sprite::Art("play/rightChoicePRO");
    Sprite wrongChoicePRO = Sprite::Art("play/wrongChoicePRO");
    Sprite defaultChoicePRO = Sprite::Art("play/defaultChoicePRO");
    Sprite borderNormalChoicePRO = Sprite::Art("play/borderNormalChoicePRO");
    Sprite maskPRO = Sprite::Art("play/maskPRO");

    Sprite rightChoice = Sprite::Art("play/rightChoice");
    Sprite wrongChoice = Sprite::Art("play/wrongChoice");
    Sprite defaultChoice = Sprite::Art("play/defaultChoice");
    Sprite borderNormalChoice = Sprite::Art("play/borderNormalChoice");
    Sprite mask = Sprite::Art("play/mask");

    Sprite questionDefault = Sprite::Art("play/questionDefault");
    Sprite questionDefaultPRO = Sprite::Art("play/questionDefaultPRO");

    Sprite defautlStick = Sprite::Art("play/defaultStick");
    Sprite rightStick = Sprite::Art("play/rightStick");
    Sprite wrongStick = Sprite::Art("play/wrongStick");

    Sprite answerDefault = Sprite::Art("play/answerDefault");
    Sprite answerRight = Sprite::Art("play/answerRight");
    Sprite answerWrong = Sprite::Art("play/answerWrong");
};

}  // namespace lumarix
