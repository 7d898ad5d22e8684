/*
 * Turns resource paths into clips and passes each source's calls on to the one AudioOutput, which
 * tells voices apart by the source it is given.
 */
#include "engine/Audio.h"

#include <QFile>
#include <QtEndian>

#include "engine/Resources.h"

namespace lumarix {

AudioClip AudioClip::Load(std::string_view path) { return {Resources::Find(path, {".wav", ".mp3"}).value_or("")}; }

double AudioClip::Length() const {
    constexpr int kHeaderBytes = 44;
    constexpr int kByteRateOffset = 28;
    QFile wave(file);
    if (file.empty() || !wave.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = wave.read(kHeaderBytes);
    // Only a RIFF file goes further, so an MP3 ends here with 0.
    if (header.size() < kHeaderBytes || !header.startsWith("RIFF")) return 0;
    const auto bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + kByteRateOffset);
    // A file of 176,444 bytes at 176,400 bytes per second lasts 1 second.
    return bytesPerSecond ? static_cast<double>(wave.size() - kHeaderBytes) / bytesPerSecond : 0;
}

void AudioSource::Play() const {
    if (clip) AudioOutput::Instance->Play(*this, clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& other) const {
    if (other) AudioOutput::Instance->Play(*this, other, false);
}

// The destructor comes here too, so the output must still exist when a source dies.
void AudioSource::Stop() const { AudioOutput::Instance->Stop(*this); }
void AudioSource::Pause() const { AudioOutput::Instance->SetPaused(*this, true); }
void AudioSource::UnPause() const { AudioOutput::Instance->SetPaused(*this, false); }

}  // namespace lumarix
