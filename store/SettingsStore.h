#pragma once

#include <QString>
#include <cstddef>
#include <functional>

// The settings store: PIVRA.ini, group "BASIC_INFO", in the per-user settings folder
// (kx::platform::AppPaths::configFolder()), loaded at start into g_RegIniInfo and written back one
// key at a time. Every access opens the file on its own, so each write is on disk when the call
// returns. Texts passed in and out are UTF-8.
//
// "folder" arguments are the settings folder string (settingsFolderString()) or another folder
// the caller owns; a file name argument must be a plain name inside that folder.

// The settings folder with a trailing '/', set by PivraInitialize before any worker thread runs.
// Empty until then.
const char *settingsFolderString();

// Opens the settings: clears g_RegIniInfo, creates the settings folder (user-only access) and a
// file of defaults when needed, and loads every key. Returns 0, or 1 when the settings could not
// be written (the record then holds the defaults for this run; see lastSettingsWriteFailure()).
int PivraInitialize();

// Writes the values a new settings file starts with into the file at iniPath.
// Returns false when they could not be written.
bool writeDefaultSettings(const QString &iniPath);

// The factory reset: removes PIVRA.ini from the settings folder. For the rest of the run, until
// the next PivraInitialize, writes into that file are dropped (and reported as written), so the
// keys the program writes on its way out do not outlive the reset: the next start writes every
// default. Returns false when the file is still there.
bool removeSettingsForFactoryReset();

// Loads the group "BASIC_INFO" of PIVRA.ini in folder into g_RegIniInfo. A missing or empty key is
// written with its default and read again; a missing file is first filled with every default.
// Returns 0.
int loadBasicInfo(const char *folder);

// The same loader under the name the settings forms use.
inline int readSettingsFile(const char *folder = settingsFolderString())
{
    return loadBasicInfo(folder);
}

// Reads key of group in PIVRA.ini in folder. A present, non-empty value is copied into out as
// UTF-8, cut at a character boundary to fit outSize bytes with its terminating zero, and 0 is
// returned; otherwise out is left unchanged and 1 is returned.
int GetBasicInfoFromINI_Standard(
    const char *group, const char *key, char *out, const char *folder, std::size_t outSize = 256);

// Writes value as the text of key in group of PIVRA.ini in folder, creating file, group and key
// as needed. Returns 1 when the value reached the disk, 0 when it did not (logged once; see
// lastSettingsWriteFailure()).
int SetIniData_Standard(const char *group, const char *key, const char *value, const char *folder);

// The same two operations on the file fileName in folder ("VideoStreaming.ini", "RV300.ini",
// "RV300_PWD.ini"). A fileName that is not a plain file name is refused (read: 1, write: 0).
int GetBasicInfoFromINI_File(const char *group, const char *key, char *out, const char *folder,
    const char *fileName, std::size_t outSize = 256);
int SetIniData_File(const char *group, const char *key, const char *value, const char *folder,
    const char *fileName);

// How many groups of the file fileName in folder are named prefix followed by a number (0 for a
// missing or refused file): what a count kept in the file itself may at most claim.
int CountIniGroups_File(const char *prefix, const char *folder, const char *fileName);

// Writes path as CapturePath of group "BASIC_INFO" in the settings file. Returns 1 or 0 as
// SetIniData_Standard does.
int SetIniCapturePath(const QString &path);

// Called with the file's name, the group and the key of every key write (SetIniData_Standard,
// SetIniData_File, SetIniCapturePath) that is carried out, in order; values are left out, as some files hold
// passwords. An empty function stops the calls.
void setSettingsWriteProbe(
    std::function<void(const QString &fileName, const QString &group, const QString &key)> probe);

// Why the last settings write failed, for the user interface to show; empty while every write
// since start-up reached the disk.
QString lastSettingsWriteFailure();
