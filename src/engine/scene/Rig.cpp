#include "engine/scene/Rig.h"

#include "engine/Clock.h"
#include "engine/scene/Image.h"
#include "engine/scene/RigData.h"

namespace lumarix {
namespace {

/// A part stays where it is shown until it has gone half a pixel, or a sixty-fourth of as much of its fade as gets
/// through the dimming in front. A smaller step seldom changes a pixel that anyone could see, so the idle clips, which
/// mostly drift by a fraction of a pixel a frame, move a few times a second instead of sixty and still look as smooth.
constexpr double kLeastPixels = 0.5;
constexpr double kLeastAlpha = 1.0 / 64;
/// When the slow parts go, one that has moved less than this share of their step stays where it is: so little cannot be
/// seen to lag, and a mouth that opens need not repaint the whole body.
constexpr double kShareToGoAlong = 1.0 / 4;

BonePose InRigSpace(const RigData& rig, const std::vector<BonePose>& poses, int bone) {
    const BonePose& own = poses[bone];
    if (rig.bones[bone].parent < 0) return own;
    const BonePose parent = InRigSpace(rig, poses, rig.bones[bone].parent);
    const bool isMirrored = parent.scale.x * parent.scale.y < 0;
    return {parent.at + (own.at * parent.scale).Rotated(parent.angle),
            parent.angle + (isMirrored ? -own.angle : own.angle), parent.scale * own.scale, parent.alpha * own.alpha};
}

}  // namespace

const RigData& Rig::Data() const {
    if (!data) data = &RigData::Load(rigName.toStdString());
    return *data;
}

void Rig::componentComplete() {
    Node::componentComplete();
    if (!firstClip.isEmpty()) InvokeSafely([this] { Loop(firstClip.toStdString()); });
}

void Rig::Set(std::string_view clip, bool loop, int track) {
    const std::string name(clip);  // which may lie in the track that is replaced
    tracks.erase(track);
    Add(name, loop, track);
}

void Rig::Add(std::string_view clip, bool loop, int track) {
    Data().ClipNamed(clip);
    tracks[track].push_back({std::string(clip), loop});
    playing.Start(PlayRoutine());
}

Rig::Track* Rig::Current(int track) { return tracks.contains(track) ? &tracks[track].front() : nullptr; }

double Rig::LengthOf(std::string_view clip) const { return Data().ClipNamed(clip).length; }

void Rig::SetArt(std::string_view bone, Sprite sprite) { swappedArt[Data().BoneIndex(bone)] = std::move(sprite); }

void Rig::SetColor(Color color) {
    tint = color;
    SetAlpha(color.a);
}

Routine Rig::PlayRoutine() {
    while (!tracks.empty()) {
        co_await NextFrame();
        if (IsActiveInHierarchy()) Advance(Clock::DeltaTime());
        // Through a second buffer, which keeps its room, for the handlers may end clips in turn.
        ending.swap(justEnded);
        for (const std::string& clip : ending) InvokeSafely([&] { Completed(clip); });
        ending.clear();
        co_await Until([this] { return IsActiveInHierarchy(); });
    }
}

void Rig::Advance(double seconds) {
    for (auto& [index, queue] : tracks) {
        Track& track = queue.front();
        const double length = LengthOf(track.clip);
        const double end = length - kTimeTolerance;
        const bool hadEnded = !track.loop && track.time >= end;
        track.time += seconds * track.timeScale;
        if (track.time < end) continue;

        if (!hadEnded) justEnded.push_back(track.clip);
        track.time = track.loop ? std::max(0.0, track.time - length) : length;
        if (queue.size() > 1) queue.pop_front();
    }
}

void Rig::Pose(std::vector<BonePose>& into) const {
    into.clear();
    for (const RigData::Bone& bone : Data().bones) into.push_back(bone.rest);
    for (const auto& [index, queue] : tracks) Data().ClipNamed(queue.front().clip).Apply(queue.front().time, into);
}

void Rig::CreateParts() {
    int drawn = 0;
    for (const RigData::Bone& bone : Data().bones) {
        Image* const part = parts.emplace_back(bone.art ? new Image : nullptr);
        if (!part) continue;
        part->setParent(this);
        part->SetParent(*this);
        part->SetSiblingIndex(drawn++);  // beneath whatever the layout put inside the rig
        part->glides = true;
        part->SetKeeps(keepsParts);
    }
}

double Rig::Placement::Distance(const Placement& other) const {
    double farthest = 0;
    for (const Vec2 corner : {Vec2{-0.5, -0.5}, Vec2{0.5, -0.5}, Vec2{-0.5, 0.5}, Vec2{0.5, 0.5}})
        farthest = std::max(farthest, (Corner(corner) - other.Corner(corner)).Length());
    return farthest;
}

// Into buffers that the rig keeps, so that a frame asks the heap for nothing.
void Rig::Place(std::vector<Placement>& placements) const {
    const RigData& rig = Data();
    const double fit = std::min(Size().x / rig.size.x, Size().y / rig.size.y);
    Pose(poses);
    placements.resize(parts.size());
    for (int index = 0; index < std::ssize(parts); ++index) {
        if (!parts[index]) continue;
        const RigData::Bone& bone = rig.bones[index];
        const BonePose pose = InRigSpace(rig, poses, index);
        // The rest scale goes into the size, so that the art is drawn as large as it usually shows.
        const double usual = std::max({std::abs(bone.rest.scale.x), std::abs(bone.rest.scale.y), 0.25});
        const auto swapped = swappedArt.find(index);
        placements[index] = {.art = swapped != swappedArt.end() ? swapped->second : bone.art,
                             .size = bone.art.Size() * (fit * usual),
                             .scale = pose.scale / usual,
                             .angle = pose.angle,
                             .at = (pose.at + (bone.offset * pose.scale).Rotated(pose.angle)) * fit,
                             .color = {bone.tint.r * tint.r, bone.tint.g * tint.g, bone.tint.b * tint.b, pose.alpha}};
    }
}

bool Rig::IsWorthShowing(const Placement& now, const Placement& before, const Projection& projection, double share) {
    const double steps = projection.StepsToShow() * share;
    const QTransform& toDevice = projection.toDevice;
    const double pixelsPerUnit =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    const auto opaque = [](Color color) { return color.WithAlpha(1); };
    return now.art != before.art || now.size != before.size || opaque(now.color) != opaque(before.color) ||
           std::abs(now.color.a - before.color.a) * projection.seen >= kLeastAlpha * steps ||
           now.Distance(before) * pixelsPerUnit >= kLeastPixels * steps;
}

// The slow parts move together, so that a slow clip does not pull them apart: when one has gone half a pixel, every one
// that has gone an eighth goes with it. A part that moves a pixel or more a frame, where half a pixel between it and
// the others cannot be seen, goes on alone while they wait: a flapping wing then repaints its own box and not the whole
// body. Whatever comes to rest is shown exactly where the clip leaves it.
void Rig::OnPresent(const Projection& projection) {
    if (parts.empty()) CreateParts();
    Place(placing);
    Projection quickly = projection;
    quickly.takesSlowSteps = false;
    const bool rests = placing == asked || shown.size() != placing.size() || asked.size() != placing.size();
    bool isSlowOneDue = rests;
    bool isQuickOneDue = false;
    bool isAnyDueQuickly = rests;
    for (size_t index = 0; index < parts.size() && !rests; ++index) {
        if (!parts[index] || !IsWorthShowing(placing[index], shown[index], projection)) continue;
        const bool isDueQuickly = IsWorthShowing(placing[index], shown[index], quickly);
        const bool isQuick = isDueQuickly && IsWorthShowing(placing[index], asked[index], quickly);
        isAnyDueQuickly = isAnyDueQuickly || isDueQuickly;
        isQuickOneDue = isQuickOneDue || isQuick;
        isSlowOneDue = isSlowOneDue || !isQuick;
    }
    asked = placing;
    shown.resize(placing.size());

    if (!isSlowOneDue && !isQuickOneDue) return;
    // With only quick parts due, the slow ones go on waiting for their half pixel.
    const double share = isSlowOneDue ? kShareToGoAlong : 1;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (!parts[index] || (!rests && !IsWorthShowing(placing[index], shown[index], projection, share))) continue;
        Show(index, placing[index], isSlowOneDue && !isAnyDueQuickly);
        shown[index] = placing[index];
    }
}

void Rig::Show(size_t index, const Placement& placement, bool isSlow) {
    Image* const part = parts[index];
    part->movesSlowly = isSlow;
    part->SetSprite(placement.art);
    part->SetSize(placement.size);
    part->SetScale(placement.scale);
    part->SetAngle(placement.angle);
    part->SetPosition(placement.at);
    part->SetColor(placement.color);
}

}  // namespace lumarix
