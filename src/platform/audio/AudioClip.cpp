/*
 * Reads a clip's name from data into a shared record of its file and length, which playbacks use
 * to tell when they are over.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/Content.h"

#include <sndfile.hh>

void AudioClip::ReadData(const DataNode& node, DataReader&)
{
    source.reset();
    if (node.IsNone())
        return;

    source = Content::Cached<Source>(node.Scalar(), [&] {
        const auto file = Content::Locate(node, node.text, node.text.starts_with("Music/") ? ".ogg" : ".wav");
        const SndfileHandle sound{file.native()};
        if (sound.error() != SF_ERR_NO_ERROR || sound.channels() > 2 || sound.samplerate() <= 0)
            node.Fail("the file holds no mono or stereo sound");
        // The sound is opened here only to be checked and measured: 88,200 frames at 44,100 a
        // second make 2 seconds.
        return std::make_shared<Source>(
            Source{file, static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate())});
    });
}
