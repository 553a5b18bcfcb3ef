#pragma once

#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The 72-byte remote-control message between two running copies of the program (TCP port 60001):
// the same layout for request and reply, integers big-endian. The serving copy sets the accepted
// flag and fills value, maximum and minimum of a query; everything else comes back unchanged.
struct RemoteControlMessage
{
    static constexpr int kSize = 72;
    // Every request of this program carries it; the server answers nothing else.
    static constexpr char kTag[20] = "KestriRemoteControl";

    char tag[20] = {};
    unsigned char reserved0[12] = {};
    unsigned char commandBE[4] = {};
    unsigned char accepted = 0;
    unsigned char reserved1[3] = {};
    unsigned char valueBE[4] = {};
    unsigned char maximumBE[4] = {};
    unsigned char minimumBE[4] = {};
    unsigned char reserved2[20] = {};

    // A request: the tag, the command, and the value for the commands that carry one (0 for
    // every other command, whatever the caller passed).
    static RemoteControlMessage request(int command, int value)
    {
        RemoteControlMessage message;
        std::memcpy(message.tag, kTag, sizeof message.tag);
        message.setCommand(quint32(command));
        message.setValue(carriesValue(command) ? value : 0);
        return message;
    }
    // The commands whose request carries the caller's value.
    static bool carriesValue(int command)
    {
        switch (command) {
        case 4:
        case 6:
        case 8:
        case 10:
        case 12:
        case 14:
        case 15:
        case 17:
        case 25:
        case 27:
            return true;
        default:
            return false;
        }
    }

    // All 20 bytes of the tag are this program's.
    bool hasTag() const { return std::memcmp(tag, kTag, sizeof tag) == 0; }

    quint32 command() const { return qFromBigEndian<quint32>(commandBE); }
    void setCommand(quint32 number) { qToBigEndian(number, commandBE); }
    int value() const { return qFromBigEndian<qint32>(valueBE); }
    void setValue(int number) { qToBigEndian(qint32(number), valueBE); }
    int maximum() const { return qFromBigEndian<qint32>(maximumBE); }
    void setMaximum(int number) { qToBigEndian(qint32(number), maximumBE); }
    int minimum() const { return qFromBigEndian<qint32>(minimumBE); }
    void setMinimum(int number) { qToBigEndian(qint32(number), minimumBE); }
};

static_assert(sizeof(RemoteControlMessage) == RemoteControlMessage::kSize,
    "RemoteControlMessage is a fixed 72-byte message");
static_assert(offsetof(RemoteControlMessage, commandBE) == 32, "command at 32");
static_assert(offsetof(RemoteControlMessage, accepted) == 36, "accepted flag at 36");
static_assert(offsetof(RemoteControlMessage, valueBE) == 40, "value at 40");
static_assert(offsetof(RemoteControlMessage, maximumBE) == 44, "maximum at 44");
static_assert(offsetof(RemoteControlMessage, minimumBE) == 48, "minimum at 48");
