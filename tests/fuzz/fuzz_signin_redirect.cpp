// The cloud sign-in's loopback listener: whatever a browser (or any local program) sends it, read
// as the request line of the redirect (readSignInRedirectLine), at every length the bytes may
// have arrived in so far. Cap: SignInRedirectLine::kMaxBytes of the line.
#include "FuzzSupport.h"
#include "playback/SignInRedirectLine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray received = kx::fuzz::bytes(data, size);
    // As the bytes arrive: a few prefixes, then the whole.
    for (const int length : { 1, 16, int(size) / 2, int(size) }) {
        if (length > int(size))
            continue;
        const SignInRedirectLine line = readSignInRedirectLine(received.left(length));
        if (line.status != SignInRedirectLine::Status::Complete
            && (!line.state.isEmpty() || !line.code.isEmpty()))
            std::abort();
        if (line.state.size() > SignInRedirectLine::kMaxBytes
            || line.code.size() > SignInRedirectLine::kMaxBytes)
            std::abort();
    }
    return 0;
}
