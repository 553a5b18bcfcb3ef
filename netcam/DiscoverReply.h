#pragma once

#include "netcam/DiscoverInfo.h"

#include <QByteArray>
#include <QVariant>
#include <QVariantMap>
#include <cstddef>

// Readers of the cameras' discovery answers, shared by the discovery socket, the controller and
// the network camera's command client.

// The tag reader of the cameras' tag texts: finds the first "<tag>" in text and copies the value
// after it (leading and trailing spaces removed, up to the next '<' or the end) into out, cut to
// outSize bytes with its terminating zero. True when the tag was found; otherwise out is left as
// it was.
bool readTagValue(const char *text, const char *tag, char *out, std::size_t outSize);

// Reads the 19 tags of a camera's tag answer ("MAC address", "ip address", "netmask" ...
// "acctpwd") into their fields, each cut to its width; a missing tag leaves its field as it was.
void readDiscoverTags(const char *text, DiscoverInfo *record);

// A value of a discovery object as text: numbers in decimal ("8557", not "8557.0").
QByteArray discoverValueText(const QVariant &value);

// Copies the values of a discovery object (keys "MAC_address" to "acctpwd") into record; numbers
// become decimal texts, a missing key an empty field. "from_Mac" and "to_Mac" keep what the
// record held. 0.
int parseDiscoverReply(const QVariantMap &map, DiscoverInfo *record);
