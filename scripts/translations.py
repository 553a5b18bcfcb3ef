#!/usr/bin/env python3
"""The program's translations: resources/translations/<code>.ts, one per language code.

  translations.py update   Reads the user-visible texts of the code into every .ts file with
                           lupdate (new texts come in unfinished, texts gone from the code are
                           dropped) and fills en.ts with the English texts themselves.
  translations.py report   Lists per language how many texts are still unfinished (--list names
                           them).
  translations.py check    Fails when a text of the code is missing from the .ts files or a .ts
                           file keeps a text the code no longer has, when a .ts file is missing
                           or names another language than its code's, when a language named in
                           --strict has an unfinished text, when a finished translation lost a
                           placeholder (%1) or accelerator (&) of its source text, or when a .qm
                           file is missing from the folder named by --lang-dir.

--strict takes the codes checked for unfinished texts, separated by commas or semicolons, or
"all". The .ts files carry no source locations, so edits elsewhere in a file change nothing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "translations")

# The codes of the Language setting, in its order, with the language each file is for.
LANGUAGES = [
    ("en", "en"), ("zh", "zh_TW"), ("cn", "zh_CN"), ("de", "de"), ("fr", "fr"), ("es", "es"),
    ("ru", "ru"), ("nl", "nl"), ("fi", "fi"), ("pl", "pl"), ("it", "it"), ("pt", "pt_PT"),
    ("sv", "sv"), ("cs", "cs"), ("da", "da"), ("ar", "ar"), ("ja", "ja"), ("ko", "ko"),
    ("el", "el"), ("la", "lv"), ("bp", "pt_BR"),
]

# The folders whose texts the user sees.
SOURCE_DIRS = ["app", "liveview", "settings", "playback", "annotation", "widgets", "whiteboard",
               "netcam", "platform", "store"]

LUPDATE_OPTIONS = ["-silent", "-locations", "none", "-extensions", "cpp,h"]

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")
ACCELERATOR = re.compile(r"&(?!&)")


def find_lupdate(given):
    for candidate in (given, shutil.which("lupdate"), "/usr/lib/qt5/bin/lupdate"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("lupdate is missing (Debian package qttools5-dev-tools)")


def ts_path(folder, code):
    return os.path.join(folder, code + ".ts")


def run_lupdate(lupdate, ts_files, language=None, no_obsolete=True):
    command = [lupdate, "-I", ROOT] + LUPDATE_OPTIONS
    if no_obsolete:
        command.append("-no-obsolete")
    if language:
        command += ["-target-language", language]
    sources = [os.path.join(ROOT, d) for d in SOURCE_DIRS]
    command += [d for d in sources if os.path.isdir(d)] + ["-ts"] + ts_files
    result = subprocess.run(command, capture_output=True, text=True)
    # lupdate leaves a file it does not take (no language named in it) as it was, with exit code 0.
    if result.returncode != 0 or "won't be updated" in result.stdout + result.stderr:
        sys.exit("lupdate failed:\n" + result.stdout + result.stderr)


def messages(path):
    """(context, source, comment) -> (translation element, message element) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = (message.find("translation"), message)
    return found


def translation_texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def is_unfinished(translation):
    if translation is None:
        return True
    kind = translation.get("type", "")
    return kind in ("unfinished", "vanished", "obsolete") or not any(translation_texts(translation))


def describe(key):
    context, source, comment = key
    return "%s: %r%s" % (context, source, " (%s)" % comment if comment else "")


def fill_english(path):
    """en.ts translates every text into itself, so its .qm file is never empty."""
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = message.findtext("source")
        else:
            translation.text = message.findtext("source")
        translation.attrib.pop("type", None)
    write_ts(tree, path)


def write_ts(tree, path):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def update(args):
    lupdate = find_lupdate(args.lupdate)
    os.makedirs(TS_DIR, exist_ok=True)
    for code, language in LANGUAGES:
        run_lupdate(lupdate, [ts_path(TS_DIR, code)], language)
    fill_english(ts_path(TS_DIR, "en"))
    report(args)


def unfinished_of(folder, code):
    return [key for key, (translation, _) in messages(ts_path(folder, code)).items()
            if is_unfinished(translation)]


def report(args):
    total = len(messages(ts_path(TS_DIR, "en")))
    print("%d source texts" % total)
    for code, _ in LANGUAGES:
        missing = unfinished_of(TS_DIR, code)
        print("%-3s %4d unfinished" % (code, len(missing)))
        if args.list:
            for key in missing:
                print("      " + describe(key))


def strict_codes(text):
    codes = [c for c in re.split(r"[,;\s]+", text or "") if c]
    if codes == ["all"]:
        return [code for code, _ in LANGUAGES]
    known = {code for code, _ in LANGUAGES}
    unknown = [c for c in codes if c not in known]
    if unknown:
        sys.exit("unknown language codes in --strict: " + ", ".join(unknown))
    return codes


def check(args):
    lupdate = find_lupdate(args.lupdate)
    problems = []
    strict = strict_codes(args.strict)
    with tempfile.TemporaryDirectory() as scratch:
        # The committed files, updated from the code in a copy: what lupdate adds is missing from
        # them, what it drops (or marks gone) they keep without reason.
        for code, language in LANGUAGES:
            committed = ts_path(TS_DIR, code)
            if not os.path.exists(committed):
                problems.append("%s: missing" % os.path.relpath(committed, ROOT))
                continue
            named = ET.parse(committed).getroot().get("language")
            if named != language:
                problems.append("%s.ts is for language %r, not %r" % (code, named, language))
                continue
            shutil.copy(committed, scratch)
        copies = [ts_path(scratch, code) for code, _ in LANGUAGES
                  if os.path.exists(ts_path(scratch, code))]
        run_lupdate(lupdate, copies, no_obsolete=False)
        for code, _ in LANGUAGES:
            committed = ts_path(TS_DIR, code)
            if not os.path.exists(ts_path(scratch, code)):
                continue
            before = messages(committed)
            after = messages(ts_path(scratch, code))
            for key, (translation, _) in after.items():
                if key not in before:
                    problems.append("%s.ts lacks %s" % (code, describe(key)))
                elif translation is not None and translation.get("type") in ("vanished",
                                                                               "obsolete"):
                    problems.append("%s.ts keeps %s, which the code no longer has"
                                    % (code, describe(key)))
            for key, (translation, message) in before.items():
                if key not in after:
                    problems.append("%s.ts keeps %s, which the code no longer has"
                                    % (code, describe(key)))
                if is_unfinished(translation):
                    if code in strict:
                        problems.append("%s.ts leaves %s untranslated" % (code, describe(key)))
                    continue
                source = key[1]
                for text in translation_texts(translation):
                    if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                        problems.append("%s.ts changes the placeholders of %s: %r"
                                        % (code, describe(key), text))
                    if bool(ACCELERATOR.search(text)) != bool(ACCELERATOR.search(source)):
                        problems.append("%s.ts changes the accelerator of %s: %r"
                                        % (code, describe(key), text))
    if args.lang_dir:
        for code, _ in LANGUAGES:
            qm = os.path.join(args.lang_dir, code + ".qm")
            if not os.path.isfile(qm):
                problems.append("%s is missing" % qm)
    for code, _ in LANGUAGES:
        if code not in strict and os.path.exists(ts_path(TS_DIR, code)):
            count = len(unfinished_of(TS_DIR, code))
            if count:
                print("note: %s.ts has %d unfinished texts (not checked strictly)" % (code, count))
    for problem in problems:
        print(problem)
    print("%d problems" % len(problems))
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "report", "check"])
    parser.add_argument("--lupdate", help="the lupdate program")
    parser.add_argument("--strict", default="", help='codes checked for unfinished texts, or "all"')
    parser.add_argument("--lang-dir", help="the build's Lang folder, checked for every .qm file")
    parser.add_argument("--list", action="store_true", help="report: name the unfinished texts")
    parser.add_argument("--root", help="the source tree (default: the one holding this script)")
    args = parser.parse_args()
    if args.root:
        global ROOT, TS_DIR
        ROOT = os.path.abspath(args.root)
        TS_DIR = os.path.join(ROOT, "resources", "translations")
    if args.command == "update":
        update(args)
    elif args.command == "report":
        report(args)
    else:
        sys.exit(check(args))


if __name__ == "__main__":
    main()
