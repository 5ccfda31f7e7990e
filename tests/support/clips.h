#pragma once

#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

/// An animated WebP picture of one pixel that shows each colour for a tenth of a second.
inline std::string ClipBytes(std::initializer_list<std::uint32_t> colors) {
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(1, 1, nullptr);
    int milliseconds = 0;
    for (std::uint32_t color : colors) {
        WebPPicture picture{.use_argb = 1, .width = 1, .height = 1, .argb = &color, .argb_stride = 1};
        WebPAnimEncoderAdd(encoder, &picture, std::exchange(milliseconds, milliseconds + 100), nullptr);
    }
    WebPAnimEncoderAdd(encoder, nullptr, milliseconds, nullptr);
    WebPData data{};
    WebPAnimEncoderAssemble(encoder, &data);
    std::string bytes(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}
