#pragma once

#include <cstdint>

// One row of the network camera's CGI command table: the command's name ("id"), the CGI path with
// its trailing '?', and the text sent as "value" when the command is sent with a value. Rows
// without a command have null texts.
struct EthernetCommandRow
{
    int32_t number; // position in the table, from 1
    const char *id;
    const char *path;
    const char *value;
};

// Command number n (1 to kEthernetCommandCount); nullptr outside the table. An empty row is
// returned as it is, with null texts.
const EthernetCommandRow *ethernetCommandRow(int number);

constexpr int kEthernetCommandCount = 81;
