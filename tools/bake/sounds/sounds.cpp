/*
 * Renders scores to stereo samples and encodes them as Ogg Vorbis. BakeSounds parses all the files
 * first, then runs one job per sound, which takes its file from the cache or has it synthesized
 * and encoded. VorbisEncoder passes the samples through analysis blocks, packets and pages, and
 * gathers the pages as bytes.
 */
#include "sounds/sounds.h"

#include <vorbis/vorbisenc.h>

#include <span>

#include "sounds/synthesizer.h"
#include "support/jobs.h"

namespace Bake {
namespace {

constexpr auto SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

class VorbisEncoder {
public:
    // Each step builds on the ones before, and the destructor undoes them in reverse.
    VorbisEncoder() {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, 2, SampleRate, Quality);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
    }

    // The library's structures point at one another, so a copy would share and free the same
    // memory.
    VorbisEncoder(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    // Works once per encoder, since it ends the stream and moves the bytes out.
    std::string Encode(std::span<const std::array<float, 2>> samples) {
        WriteHeaders();
        for (std::size_t start = 0; start < samples.size(); start += BatchSize)
            Write(samples.subspan(start, std::min(BatchSize, samples.size() - start)));
        Write({});
        WritePages(ogg_stream_flush);
        return std::move(_bytes);
    }

private:
    static constexpr float Quality = 0.4f;
    static constexpr std::size_t BatchSize = 4096;

    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        // Flushed so that the audio starts on a fresh page.
        WritePages(ogg_stream_flush);
        vorbis_comment_clear(&comment);
    }

    /// An empty batch ends the stream.
    void Write(std::span<const std::array<float, 2>> batch) {
        // A batch must not be larger than the room asked for here.
        float** sides = vorbis_analysis_buffer(&_state, BatchSize);
        for (std::size_t index = 0; index < batch.size(); ++index) {
            sides[0][index] = batch[index][0];
            sides[1][index] = batch[index][1];
        }
        vorbis_analysis_wrote(&_state, static_cast<int>(batch.size()));

        // A batch may complete several blocks or none; the encoder keeps what is left over for the
        // next.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

    // With `ogg_stream_pageout` small remainders wait for more packets; `ogg_stream_flush` hands
    // out whatever is left.
    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

}  // namespace

void BakeSounds(Bakery& bakery) {
    std::vector<Score> scores;
    for (const SourceFile& file : bakery.Read("assets/scores", {".txt"}))
        std::ranges::move(ReadScores(file), std::back_inserter(scores));

    RunJobs("sounds", scores.size(), [&](std::size_t index) {
        const Score& score = scores[index];
        // The score's place is not part of the key, so a sound that only moved within its file is
        // not played again.
        const Path file = bakery.Cache.Get({Fingerprint::Sounds, score.Text}, ".ogg",
                                           [&] { return VorbisEncoder().Encode(Synthesize(score, SoundFont)); });
        bakery.Output.Add("sound/" + score.Name, file, score.Place, {.Labels = {"Sound"}, .Seconds = score.Seconds});
    });
}

}  // namespace Bake
