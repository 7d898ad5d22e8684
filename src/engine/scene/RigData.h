#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/Ease.h"
#include "engine/scene/Sprite.h"

namespace lumarix {

struct BonePose {
    Vec2 at;
    double angle = 0;
    Vec2 scale{1, 1};
    double alpha = 1;
};

/// A cut-out skeleton and its clips, as read from "Rigs/NAME/rig.json".
struct RigData {
    struct Bone {
        std::string name;
        int parent = -1;
        Sprite art;
        Vec2 offset;
        Color tint;
        BonePose rest;
    };

    struct Key {
        double time = 0;
        double value = 0;
        /// Leads into this key.
        Ease ease = Ease::InOutSine;
    };

    enum Channel { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, ChannelCount };
    using Motion = std::array<std::vector<Key>, ChannelCount>;

    struct Clip {
        double length = 0;
        /// By bone index.
        std::map<int, Motion> motions;

        void Apply(double time, std::vector<BonePose>& poses) const;
    };

    /// Read once and kept. Throws when the rig is missing or its file is wrong.
    static const RigData& Load(const std::string& name);

    /// These two throw for a name that the rig lacks.
    int BoneIndex(std::string_view bone) const;
    const Clip& ClipNamed(std::string_view clip) const;

    std::string name;
    Vec2 size;
    std::vector<Bone> bones;
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace lumarix
