#pragma once

#include <deque>
#include <map>

#include "engine/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/RigData.h"
#include "engine/scene/Sprite.h"

namespace lumarix {

class Image;

/// Plays the clips of a cut-out skeleton, fitted into its rectangle. Time stands still while it is not active.
/// Naming a clip or a bone that the rig lacks throws.
class Rig : public Node {
    Q_OBJECT
    Q_PROPERTY(QString rig MEMBER rigName)
    /// A clip to loop from the start.
    Q_PROPERTY(QString loops MEMBER firstClip)
    /// Its parts' pictures are kept on disk, as an image's can be: for the loading screen's figures.
    Q_PROPERTY(bool keeps MEMBER keepsParts)

public:
    struct Track {
        std::string clip;
        bool loop = false;
        double time = 0;
        double timeScale = 1;
    };

    /// These replace what the track plays and has queued. A clip played once holds its last pose.
    void Play(std::string_view clip, int track = 0) { Set(clip, false, track); }
    void Loop(std::string_view clip, int track = 0) { Set(clip, true, track); }
    /// These start when the clip before them reaches its end.
    void Queue(std::string_view clip, int track = 0) { Add(clip, false, track); }
    void QueueLoop(std::string_view clip, int track = 0) { Add(clip, true, track); }
    /// Back to the rest pose.
    void ClearTracks() { tracks.clear(); }

    /// What a track plays now, to read or to set its time and time scale; null when it plays nothing.
    Track* Current(int track = 0);
    double LengthOf(std::string_view clip) const;

    /// Names the clip that reached its end; a looped one does so every round.
    Event<const std::string&> Completed;

    void SetArt(std::string_view bone, Sprite sprite);
    /// Tints every part. The alpha is the node's.
    void SetColor(Color color);

protected:
    void componentComplete() override;
    void OnPresent(const Projection&) override;

private:
    const RigData& Data() const;
    void Set(std::string_view clip, bool loop, int track);
    void Add(std::string_view clip, bool loop, int track);
    Routine PlayRoutine();
    void Advance(double seconds);
    void Pose(std::vector<BonePose>& into) const;
    void CreateParts();
    /// Where a part stands, in the rig's own space.
    struct Placement {
        Sprite art;
        Vec2 size;
        Vec2 scale;
        double angle = 0;
        Vec2 at;
        Color color;

        bool operator==(const Placement&) const = default;
        /// The farthest that a corner of the part lies from where it does in the other placement.
        double Distance(const Placement& other) const;
        Vec2 Corner(Vec2 share) const { return at + (size * share * scale).Rotated(angle); }
    };

    void Place(std::vector<Placement>& placements) const;
    /// Whether a part has changed enough from what it shows to be shown anew.
    static bool IsWorthShowing(const Placement& now, const Placement& before, const Projection& projection,
                               double share = 1);
    void Show(size_t index, const Placement& placement, bool isSlow);

    QString rigName;
    bool keepsParts = false;
    QString firstClip;
    mutable const RigData* data = nullptr;
    std::map<int, std::deque<Track>> tracks;
    std::map<int, Sprite> swappedArt;
    Color tint;
    /// By bone index, and null for a bone without art.
    std::vector<Image*> parts;
    /// What each part shows, and what the clips asked of it in the frame before.
    std::vector<Placement> shown;
    std::vector<Placement> asked;
    /// Room for this frame's placements and the poses they come from.
    std::vector<Placement> placing;
    mutable std::vector<BonePose> poses;
    std::vector<std::string> justEnded;
    std::vector<std::string> ending;
    RoutineHandle playing;
};

}  // namespace lumarix
