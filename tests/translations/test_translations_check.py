#!/usr/bin/env python3
"""The translation check (scripts/translations.py check) over a scratch source tree of one form:
it passes a complete tree and fails each fault it is there to catch, naming it.

    test_translations_check.py SCRIPT LUPDATE
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT, LUPDATE = sys.argv[1], sys.argv[2]

# The language codes and the languages their files are for.
CODES = {"en": "en", "zh": "zh_TW", "cn": "zh_CN", "de": "de", "fr": "fr", "es": "es", "ru": "ru",
         "nl": "nl", "fi": "fi", "pl": "pl", "it": "it", "pt": "pt_PT", "sv": "sv", "cs": "cs",
         "da": "da", "ar": "ar", "ja": "ja", "ko": "ko", "el": "el", "la": "lv", "bp": "pt_BR"}

FORM = """#include <QWidget>
class Form : public QWidget
{
    Q_OBJECT
public:
    void texts() { setWindowTitle(tr("Save %1")); setToolTip(tr("&Open")); }
};
"""

# The messages of a .ts file: (source, translation or None for unfinished).
COMPLETE = [("Save %1", "Speichern %1"), ("&Open", "Ö&ffnen")]


def ts_text(messages, language, context="Form"):
    body = ""
    for source, translation in messages:
        source = source.replace("&", "&amp;")
        if translation is None:
            body += ("<message><source>%s</source><translation type=\"unfinished\"></translation>"
                     "</message>\n" % source)
        else:
            body += ("<message><source>%s</source><translation>%s</translation></message>\n"
                     % (source, translation.replace("&", "&amp;")))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1"%s>\n'
            "<context><name>%s</name>\n%s</context>\n</TS>\n"
            % (' language="%s"' % language if language else "", context, body))


class TranslationsCheck(unittest.TestCase):
    def run_check(self, german, strict="all", qm_missing=None, german_language="de"):
        """The check over a tree whose .ts files are complete except German's (given)."""
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            with open(os.path.join(root, "app", "Form.h"), "w") as out:
                out.write(FORM)
            folder = os.path.join(root, "resources", "translations")
            lang = os.path.join(root, "Lang")
            os.makedirs(folder)
            os.makedirs(lang)
            for code, language in CODES.items():
                with open(os.path.join(folder, code + ".ts"), "w", encoding="utf-8") as out:
                    if code == "de":
                        out.write(ts_text(german, german_language))
                    else:
                        out.write(ts_text(COMPLETE, language))
                if code != qm_missing:
                    open(os.path.join(lang, code + ".qm"), "wb").close()
            result = subprocess.run(
                [sys.executable, SCRIPT, "check", "--root", root, "--lupdate", LUPDATE,
                 "--strict", strict, "--lang-dir", lang], capture_output=True, text=True)
            return result.returncode, result.stdout + result.stderr

    def test_complete_tree_passes(self):
        code, output = self.run_check(COMPLETE)
        self.assertEqual(code, 0, output)

    def test_faults_fail_and_are_named(self):
        cases = [
            # (what, German messages, strict, missing .qm, expected in the output)
            ("a text of the code missing", COMPLETE[:1], "all", None, "de.ts lacks Form: '&Open'"),
            ("a text the code lost", COMPLETE + [("Gone", "Weg")], "all", None,
             "de.ts keeps Form: 'Gone', which the code no longer has"),
            ("unfinished in a strict language", [COMPLETE[0], ("&Open", None)], "en,de", None,
             "de.ts leaves Form: '&Open' untranslated"),
            ("a placeholder lost", [("Save %1", "Speichern"), COMPLETE[1]], "en", None,
             "changes the placeholders of Form: 'Save %1'"),
            ("an accelerator lost", [COMPLETE[0], ("&Open", "Öffnen")], "en", None,
             "changes the accelerator of Form: '&Open'"),
            ("a .qm file missing", COMPLETE, "all", "ko", "ko.qm is missing"),
        ]
        for what, german, strict, qm_missing, expected in cases:
            with self.subTest(what):
                code, output = self.run_check(german, strict, qm_missing)
                self.assertNotEqual(code, 0, output)
                self.assertIn(expected, output)

    def test_a_file_for_no_or_another_language_fails(self):
        # lupdate would leave such a file alone and find nothing missing in it.
        for named, expected in ((None, "de.ts is for language None, not 'de'"),
                                ("fr", "de.ts is for language 'fr', not 'de'")):
            with self.subTest(named):
                code, output = self.run_check(COMPLETE[:1], german_language=named)
                self.assertNotEqual(code, 0, output)
                self.assertIn(expected, output)

    def test_unfinished_outside_the_strict_list_is_only_noted(self):
        code, output = self.run_check([COMPLETE[0], ("&Open", None)], strict="en,fr")
        self.assertEqual(code, 0, output)
        self.assertIn("de.ts has 1 unfinished texts (not checked strictly)", output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
