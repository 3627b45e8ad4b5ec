/*
 * Streams a sound file through a queue of OpenAL buffers. Each Update drops the chunks that were
 * played, reads a few more and starts the source if it is not playing. The queue mirrors the
 * source's own, oldest first, and together with firstQueuedFrame gives the position in the file.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr sf_count_t chunkFrames = 4096;
constexpr size_t chunksAhead = 12; ///< About a second, which outlasts a scene load.
// Spreads the reading over several updates: a new voice starts with 8192 frames and fills up from
// there.
constexpr int chunksPerUpdate = 2;
constexpr int fadeInFrames = 1024;

} // namespace

Voice::Voice(const std::filesystem::path& file, double startSeconds, float pitch, float gain)
    : sound(file.native()), fadeIn(startSeconds > 0)
{
    alGenSources(1, &source);
    alSourcef(source, AL_PITCH, pitch);
    // A failed seek returns -1, which counts as the start of the file.
    if (startSeconds > 0)
        firstQueuedFrame =
            std::max<sf_count_t>(0, sound.seek(static_cast<sf_count_t>(startSeconds * sound.samplerate()), SEEK_SET));
    Update(gain);
}

Voice::~Voice()
{
    // The source goes first, since buffers still queued on it cannot be deleted.
    alDeleteSources(1, &source);
    for (const Chunk& chunk : queued)
        alDeleteBuffers(1, &chunk.buffer);
}

void Voice::Update(float gain)
{
    alSourcef(source, AL_GAIN, gain);

    // Read first: a source that ran dry later than this would replay its old chunks if it were started now.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    DropPlayedChunks();
    for (int i = 0; i < chunksPerUpdate && !exhausted && queued.size() < chunksAhead; ++i)
        QueueChunk();
    if (state != AL_PLAYING && !queued.empty())
        alSourcePlay(source);
}

double Voice::Seconds() const
{
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the oldest queued chunk. After three dropped chunks, 12,288 + 9,762
    // frames make 0.5 seconds at 44,100.
    return static_cast<double>(firstQueuedFrame + offset) / std::max(sound.samplerate(), 1);
}

void Voice::DropPlayedChunks()
{
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        firstQueuedFrame += queued.front().frames;
        queued.erase(queued.begin());
    }
}

void Voice::QueueChunk()
{
    std::array<float, 2 * chunkFrames> samples;
    const int channels = sound.channels();
    // The array has room for two channels at most. A file that did not open has none, and so ends
    // at once.
    const sf_count_t frames = channels == 1 || channels == 2 ? sound.readf(samples.data(), chunkFrames) : 0;
    exhausted = frames < chunkFrames;
    if (frames <= 0)
        return;

    // Starting midway would click, so the first 1024 frames rise from silence; in stereo, sample
    // 1024 of 2048 is at half.
    if (std::exchange(fadeIn, false))
        for (int i = 0; i < std::min<sf_count_t>(frames, fadeInFrames) * channels; ++i)
            samples[i] *= static_cast<float>(i) / static_cast<float>(fadeInFrames * channels);

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(float)), sound.samplerate());
    // OpenAL has copied the samples by now, so the local array may go.
    alSourceQueueBuffers(source, 1, &buffer);
    queued.push_back({buffer, frames});
}
