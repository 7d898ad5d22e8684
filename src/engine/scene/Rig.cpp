#include "engine/scene/Rig.h"

#include "engine/Clock.h"
#include "engine/scene/Image.h"
#include "engine/scene/RigData.h"

namespace lumarix {
namespace {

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
        for (const std::string& clip : std::exchange(justEnded, {})) InvokeSafely([&] { Completed(clip); });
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

std::vector<BonePose> Rig::Pose() const {
    std::vector<BonePose> poses;
    for (const RigData::Bone& bone : Data().bones) poses.push_back(bone.rest);
    for (const auto& [index, queue] : tracks) Data().ClipNamed(queue.front().clip).Apply(queue.front().time, poses);
    return poses;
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
    }
}

void Rig::OnPresent(const Projection&) {
    const RigData& rig = Data();
    if (parts.empty()) CreateParts();
    const double fit = std::min(Size().x / rig.size.x, Size().y / rig.size.y);
    const std::vector<BonePose> poses = Pose();
    for (int index = 0; index < std::ssize(parts); ++index) {
        Image* const part = parts[index];
        if (!part) continue;
        const RigData::Bone& bone = rig.bones[index];
        const BonePose pose = InRigSpace(rig, poses, index);
        // The rest scale goes into the size, so that the art is drawn as large as it usually shows.
        const double usual = std::max({std::abs(bone.rest.scale.x), std::abs(bone.rest.scale.y), 0.25});
        part->SetSprite(swappedArt.contains(index) ? swappedArt[index] : bone.art);
        part->SetSize(bone.art.Size() * (fit * usual));
        part->SetScale(pose.scale / usual);
        part->SetAngle(pose.angle);
        part->SetPosition((pose.at + (bone.offset * pose.scale).Rotated(pose.angle)) * fit);
        part->SetColor({bone.tint.r * tint.r, bone.tint.g * tint.g, bone.tint.b * tint.b, pose.alpha});
    }
}

}  // namespace lumarix
