/*
 * Encodes a block of samples in memory into one Ogg Vorbis file. Encoder owns the library state:
 * its constructor writes the stream headers, and each chunk then passes from the Vorbis analysis
 * through packets into Ogg pages that go to the output. WriteOggFile feeds it the samples in
 * order, closes the stream with an empty chunk, and only then checks the file for errors.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Voice.h"

namespace Synth {
namespace {

// On the library's scale, which runs from -0.1 to 1.
constexpr float Quality = 0.5F;
constexpr std::size_t ChunkSamples = 1024;
/// Usually random; fixed so that the same samples give the same file.
constexpr int StreamSerial = 11;

class Encoder {
public:
    explicit Encoder(std::ostream& destination) : output(destination) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, SampleRate, Quality) != 0) {
            // The destructor does not run when the constructor throws, so the info is released
            // here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses the sample rate or quality");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, StreamSerial);
        WriteHeaders();
    }

    ~Encoder() {
        // The reverse of the order of setting up, as the block refers to the state and the state
        // to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    // A copy would share the library's pointers and free them a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// An empty chunk ends the stream.
    void Encode(std::span<const double> chunk) {
        const int count = static_cast<int>(chunk.size());
        std::ranges::transform(chunk, vorbis_analysis_buffer(&state, count)[0],
                               [](double sample) { return static_cast<float>(sample); });
        vorbis_analysis_wrote(&state, count);
        // A chunk may complete no block or several, as the library buffers samples until it has
        // enough.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet{};
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            // Gives out full pages only, until the packet that ends the stream releases the rest.
            WritePages(ogg_stream_pageout);
        }
    }

private:
    void WriteHeaders() {
        vorbis_comment comment{};
        ogg_packet headers[3]{};
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&stream, &header);
        }
        // The audio has to begin on a page of its own.
        WritePages(ogg_stream_flush);
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page{};
        while (nextPage(&stream, &page) != 0) {
            output.write(reinterpret_cast<const char*>(page.header), page.header_len);
            output.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& output;
    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

void WriteOggFile(const std::filesystem::path& path, std::span<const double> samples) {
    std::ofstream file(path, std::ios::binary);
    Encoder encoder(file);
    // 2500 samples go in as 1024, 1024 and 452. The loop never passes an empty chunk, which would
    // end the stream early.
    for (std::size_t start = 0; start < samples.size(); start += ChunkSamples) {
        encoder.Encode(samples.subspan(start, std::min(ChunkSamples, samples.size() - start)));
    }
    encoder.Encode({});
    // A stream that failed to open or to write stays failed, so this one check covers all the
    // steps before it.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace Synth
