#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk) file holds, "name=value" a line: its target path, folder,
icon and comment. Wine's shell object reads no target back, so the file itself is read, as
[MS-SHLLINK] lays it out."""

import struct
import sys

HAS_ID_LIST = 0x1
HAS_LINK_INFO = 0x2
IS_UNICODE = 0x80
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x1
# The strings that follow the link info, each present when its flag is set, in this order.
STRINGS = ((0x4, "Description"), (0x8, "RelativePath"), (0x10, "WorkingDirectory"),
           (0x20, "Arguments"), (0x40, "IconLocation"))


def read_shortcut(data):
    if data[:4] != b"\x4c\x00\x00\x00":
        raise ValueError("not a shortcut: its header size is not 0x4C")
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    fields = {}
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        size, _, info_flags, _, base = struct.unpack_from("<5I", data, at)
        if info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
            start = at + base
            fields["TargetPath"] = data[start:data.index(b"\0", start)].decode("latin-1")
        at += size
    width = 2 if flags & IS_UNICODE else 1
    for flag, name in STRINGS:
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            raw = data[at + 2:at + 2 + count * width]
            text = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
            fields[name] = text + (",%d" % icon_index if name == "IconLocation" else "")
    return fields


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: read_shortcut.py FILE.lnk")
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    try:
        fields = read_shortcut(data)
    except (ValueError, struct.error) as error:
        sys.exit("%s: %s" % (sys.argv[1], error))
    for name, value in fields.items():
        print("%s=%s" % (name, value))


if __name__ == "__main__":
    main()
