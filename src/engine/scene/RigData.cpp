/*
 * Turns a rig's JSON text into bones and clips, and lays a clip's keyed values over a list of
 * poses. Bones are read before the parents and clips that refer to them, as those look a bone up
 * by name and keep its index. Clips built on others and shared motions are resolved while reading,
 * so playing never goes back to the file.
 */
#include "engine/scene/RigData.h"

#include <QColor>
#include <algorithm>

#include <fmt/core.h>

#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

constexpr std::array kChannelNames{"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"};

// Needs at least one key, in order of time. Outside the keys the nearest value holds. Between two,
// time is at or after the last and strictly before the next, so the division is never by zero.
// Keys at 0 and 2 hand the second key's ease 0.5 at time 1.
double ValueAt(const std::vector<RigData::Key>& keys, double time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigData::Key::time);
    if (next == keys.begin()) return next->value;
    const RigData::Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

Vec2 ReadVec2(const Json& holder, const char* key, Vec2 otherwise) {
    if (!holder.contains(key)) return otherwise;
    const Json& value = holder[key];
    return value.is_number() ? Vec2{value, value} : Vec2{value.at(0), value.at(1)};
}

RigData::Bone ReadBone(const Json& json, const std::string& rig) {
    RigData::Bone bone;
    bone.name = json.at("name");
    if (const std::string art = json.value("art", ""); !art.empty()) {
        bone.art = Sprite::Load(Contains(art, "/") ? "Art/" + art : fmt::format("Rigs/{0}/{1}", rig, art));
        if (!bone.art) throw std::runtime_error("no art named " + art);
    }
    bone.offset = ReadVec2(json, "offset", {});
    // The mask drops the alpha byte that rgb() includes; a bone's opacity comes from its alpha
    // entry below.
    bone.tint = Color::Hex(QColor(json.value("tint", "#FFFFFF").c_str()).rgb() & 0xFFFFFF);
    bone.rest = {ReadVec2(json, "at", {}), json.value("angle", 0.0), ReadVec2(json, "scale", {1, 1}),
                 json.value("alpha", 1.0)};
    return bone;
}

std::vector<RigData::Key> ReadKeys(const Json& json, double delay) {
    // A lone number becomes a single key, which holds for the whole clip, whatever the delay.
    if (json.is_number()) return {{0, json}};
    std::vector<RigData::Key> keys;
    for (const Json& key : json) {
        const auto ease = key.size() > 2 ? ParseEnum<Ease>(key[2].get<std::string>()) : Ease::InOutSine;
        if (!ease) throw std::runtime_error("no ease named " + key[2].dump());
        keys.push_back({key.at(0).get<double>() + delay, key.at(1), *ease});
    }
    return keys;
}

void ReadMotion(const Json& json, const Json& file, double delay, RigData::Motion& motion) {
    if (json.is_string()) return ReadMotion(file.at("motions").at(json.get<std::string>()), file, delay, motion);
    delay += json.value("delay", 0.0);
    // Read first, so that a channel given here replaces the whole of the borrowed one. Delays add
    // up: 0.2 here and 0.3 in the borrowed motion shift its keys by 0.5.
    if (json.contains("motion")) ReadMotion(json["motion"], file, delay, motion);
    for (size_t channel = 0; channel < motion.size(); ++channel)
        if (json.contains(kChannelNames[channel])) motion[channel] = ReadKeys(json[kChannelNames[channel]], delay);
}

RigData::Clip ReadClip(const std::string& name, const Json& file, const RigData& rig) {
    const Json& json = file.at("clips").at(name);
    // The base is copied with its length and motions, and what this clip gives then overwrites it,
    // channel by channel.
    RigData::Clip clip = json.contains("base") ? ReadClip(json["base"], file, rig) : RigData::Clip{};
    clip.length = json.value("length", clip.length);
    if (clip.length <= 0) throw std::runtime_error("no length for clip " + name);
    if (json.contains("bones"))
        for (const auto& [bone, motion] : json["bones"].items())
            ReadMotion(motion, file, 0, clip.motions[rig.BoneIndex(bone)]);
    return clip;
}

RigData ReadRig(const std::string& name) {
    const Json file = Json::parse(Resources::Text(fmt::format("Rigs/{0}/rig", name)).value_or(""));
    RigData rig{name, ReadVec2(file, "size", {1, 1}), {}, {}};
    for (const Json& bone : file.at("bones")) rig.bones.push_back(ReadBone(bone, name));
    // A second pass, as a bone may be listed before its parent.
    for (const Json& bone : file["bones"])
        if (bone.contains("parent"))
            rig.bones[rig.BoneIndex(bone["name"].get<std::string>())].parent =
                rig.BoneIndex(bone["parent"].get<std::string>());
    for (const auto& clip : file.at("clips").items()) rig.clips[clip.key()] = ReadClip(clip.key(), file, rig);
    return rig;
}

}  // namespace

// Position and angle add to the pose, scale multiplies it and alpha replaces it: an angle of 5 on
// 10 gives 15, an alpha of 0.5 on 0.8 gives 0.5. Clips applied in turn thus build on each other,
// except in alpha, where the last one decides.
void RigData::Clip::Apply(double time, std::vector<BonePose>& poses) const {
    for (const auto& entry : motions) {
        const auto value = [&](Channel channel, double neutral) {
            return entry.second[channel].empty() ? neutral : ValueAt(entry.second[channel], time);
        };
        BonePose& pose = poses[entry.first];
        pose.at = pose.at + Vec2{value(X, 0), value(Y, 0)};
        pose.angle += value(Angle, 0);
        pose.scale = pose.scale * Vec2{value(ScaleX, 1), value(ScaleY, 1)} * value(Scale, 1);
        pose.alpha = value(Alpha, pose.alpha);
    }
}

const RigData& RigData::Load(const std::string& name) {
    // A map leaves its entries in place as it grows, so references handed out stay valid. A read
    // that throws adds none, and the next call tries again.
    static std::map<std::string, RigData> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    try {
        return known.emplace(name, ReadRig(name)).first->second;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The rig {0} cannot be read: {1}", name, error.what()));
    }
}

int RigData::BoneIndex(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) throw std::runtime_error(fmt::format("The rig {0} has no bone {1}", name, bone));
    return static_cast<int>(found - bones.begin());
}

const RigData::Clip& RigData::ClipNamed(std::string_view clip) const {
    const auto found = clips.find(clip);
    if (found == clips.end()) throw std::runtime_error(fmt::format("The rig {0} has no clip {1}", name, clip));
    return found->second;
}

}  // namespace lumarix
