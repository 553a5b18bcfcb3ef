#pragma once

// One IPv4 address as dotted text, NUL-terminated. Lists of it are plain arrays with a separate
// count; the wireless camera search uses arrays of ten.
struct IP_INFO
{
    char address[33] = {};
};
