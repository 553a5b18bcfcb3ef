// A camera's stream as packets reach Grabnel's decoder (DecoderStage::receive, after
// RtspSourceStage or the capture source): MJPEG or H.264, corrupted at will. The input's first
// byte chooses the codec (even: MJPEG, odd: H.264), then come packets of a 16-bit little-endian
// length and their bytes. Caps: the decoder's own picture size check; broken pictures are
// dropped.
#include "DecoderStage.h"
#include "FuzzSupport.h"
#include "MediaSample.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    auto parameters = grabnel::makeParameters();
    parameters->codec_type = AVMEDIA_TYPE_VIDEO;
    parameters->codec_id = data[0] % 2 == 0 ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_H264;
    auto decoder = std::make_shared<grabnel::DecoderStage>();
    size_t at = 1;
    while (at + 2 <= size) {
        const size_t length = std::min(size_t(data[at] | data[at + 1] << 8), size - at - 2);
        at += 2;
        auto packet = grabnel::makePacket();
        if (!packet || av_new_packet(packet.get(), int(length)) < 0)
            break;
        std::memcpy(packet->data, data + at, length);
        at += length;
        grabnel::MediaSample sample;
        sample.packet = std::move(packet);
        sample.parameters = parameters;
        decoder->receive(0, sample);
    }
    decoder->stop();
    return 0;
}
