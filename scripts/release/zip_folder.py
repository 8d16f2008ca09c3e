"""Zips a folder's files and folders, in name order: zip_folder.py FOLDER ZIP.

Names that are not ASCII are stored in UTF-8 and marked so, as Windows reads
them; every entry carries the time of SOURCE_DATE_EPOCH, so that the same
files give the same zip."""

import os
import sys
import time
import zipfile

MSDOS_DIRECTORY = 0x10


def names(folder):
    for parent, folders, files in os.walk(folder):
        relative = os.path.relpath(parent, folder)
        prefix = "" if relative == "." else relative.replace(os.sep, "/") + "/"
        yield from (prefix + name + "/" for name in folders)
        yield from (prefix + name for name in files)


def main(folder, zip_path):
    stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in sorted(names(folder)):
            info = zipfile.ZipInfo(name, stamp)
            if name.endswith("/"):
                info.external_attr = (0o40755 << 16) | MSDOS_DIRECTORY
                archive.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(folder, name), "rb") as f:
                    archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main(*sys.argv[1:])
