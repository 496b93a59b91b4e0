"""Registering, using and removing the DLL with Windows' own programs: regsvr32, reg and cscript."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TESTS = Path(__file__).parent
CLSID = "{CE2FA0E0-3FD8-4A74-9022-B917CD04B694}"
IID = "{A2DE2CD5-4CA5-4640-B80F-9770B9DBE8B1}"
LIBID = "{0A7C09F4-F0EF-4D9F-AE3E-3B8F147DAA4E}"
CLASSES = r"HKEY_LOCAL_MACHINE\Software\Classes"
ADD_INS = r"HKEY_CURRENT_USER\Software\Microsoft\Visual Basic\6.0\Addins"
OURS = (
    rf"{CLASSES}\CLSID\{CLSID}", rf"{CLASSES}\Interface\{IID}", rf"{CLASSES}\TypeLib\{LIBID}",
    rf"{CLASSES}\Folvane.Connect", rf"{ADD_INS}\Folvane.Connect",
)
OTHERS = (rf"{ADD_INS}\Other.Connect", r"HKEY_CURRENT_USER\Software\VB and VBA Program Settings\Folvane\Settings")


def run(*command, check=True):
    # A Western code page, in which the description must still arrive in Chinese.
    environment = dict(os.environ, FOLVANE_LOCALE="C.UTF-8")
    return subprocess.run(
        [TESTS.parent / "scripts" / "wine", *command],
        env=environment, capture_output=True, text=True, timeout=120, check=check,
    )


def windows_path(path):
    return "Z:" + str(path.resolve()).replace("/", "\\")


class Registration(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="外接 程序 ")))
        self.dll = windows_path(Path(shutil.copy("vesk.dll", self.folder)))
        run("regsvr32", "/s", "/u", self.dll)
        self.addCleanup(run, "regsvr32", "/s", "/u", self.dll)
        run("reg", "add", ADD_INS, "/f")

    def registry(self):
        """Every key and value that registration could touch, as (key, line of a .reg file)."""
        found, file = set(), self.folder / "export.reg"
        for root in CLASSES, r"HKEY_CURRENT_USER\Software":
            run("reg", "export", root, windows_path(file), "/y")
            for line in file.read_text("utf-16").splitlines()[2:]:
                if line.startswith("["):
                    key, line = line[1:-1].replace("Typelib", "TypeLib"), ""  # as Wine spells it
                found.add((key, line))
        return found

    def test_registering_and_removing(self):
        for key in OTHERS:
            run("reg", "add", key, "/v", "Kept", "/d", "1", "/f")
            self.addCleanup(run, "reg", "delete", key, "/f")
        before = self.registry()
        self.assertEqual([key for key, _ in before if key.startswith(OURS)], [])

        for _ in range(2):
            run("regsvr32", "/s", self.dll)
        added = self.registry() - before
        file = self.dll.replace("\\", "\\\\")
        class_key, interface, library, program, add_in = OURS
        expected = {
            (rf"{class_key}\InprocServer32", f'@="{file}"'),
            (rf"{class_key}\InprocServer32", '"ThreadingModel"="Apartment"'),
            (rf"{class_key}\ProgID", '@="Folvane.Connect"'),
            (rf"{class_key}\TypeLib", f'@="{LIBID}"'),
            (rf"{program}\CLSID", f'@="{CLSID}"'),
            (interface, '@="_Connect"'),
            (rf"{interface}\TypeLib", f'@="{LIBID}"'),
            (rf"{library}\1.0", '@="Sample AddIn Project"'),
            (rf"{library}\1.0\0\win32", f'@="{file}"'),
            (rf"{library}\1.0\HELPDIR", '@=""'),
        }
        self.assertEqual(expected - added, set())
        self.assertEqual(
            {line for key, line in added if key.startswith(add_in)},
            {"", '"FriendlyName"="Dunstrel"', '"Description"="这是一个例子，请勿模仿"', '"SatelliteDllName"="Dunstrel"',
             '"LoadBehavior"=dword:00000005', '"CommandLineSafe"=dword:00000001'},
        )
        self.assertEqual([key for key, _ in added if not key.startswith(OURS)], [])

        for _ in range(2):
            run("regsvr32", "/s", "/u", self.dll)
            self.assertEqual(self.registry() ^ before, set())

    def test_removing_after_the_file_has_moved(self):
        other_version = rf"{OURS[2]}\2.0"
        run("reg", "add", other_version, "/f")
        self.addCleanup(run, "reg", "delete", OURS[2], "/f")
        before = self.registry()

        old = Path(shutil.copy("vesk.dll", self.folder / "old.dll"))
        run("regsvr32", "/s", windows_path(old))
        old.unlink()
        run("regsvr32", "/s", "/u", self.dll)
        self.assertEqual(self.registry() ^ before, set())

    def test_a_script_uses_it(self):
        run("regsvr32", "/s", self.dll)
        printed = run("cscript", "//nologo", windows_path(TESTS / "client.vbs")).stdout
        self.assertEqual(
            printed.splitlines(),
            ["new: 0 -1 -1", "put: -1", "hidden: 0", "entry: -1 42", "by value: 438", "shown: -1"],
        )

    def test_the_host_says_why_it_cannot_load_the_add_in(self):
        unlisted = run("host/host.exe", check=False)
        self.assertEqual((unlisted.returncode, unlisted.stderr), (1, "host: the registry lists no add-in\n"))

        gone = Path(shutil.copy("vesk.dll", self.folder / "gone.dll"))
        run("regsvr32", "/s", windows_path(gone))
        gone.unlink()
        missing = run("host/host.exe", check=False)
        self.assertEqual(missing.returncode, 1)
        self.assertIn("cannot create Folvane.Connect", missing.stderr)


if __name__ == "__main__":
    unittest.main()
