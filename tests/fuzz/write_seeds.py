#!/usr/bin/env python3
"""Writes the hand-made seed inputs of every harness into corpus/<harness>/.

The seeds are a few valid inputs in each harness's own input layout (see the
harness's source): drive answers shaped like the simulated drives', attribute
documents like those the tool and the module exchange, a telemetry log in the
decoder's layout. Files the fuzzer added (crash-*, minimised finds) are left
alone. Run it again after changing a harness's input layout.
"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def write(harness, name, data):
    folder = os.path.join(here, "corpus", harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(folder, "seed-" + name), "wb") as out:
        out.write(data)


def chunk(data, width=1):
    return len(data).to_bytes(width, "little") + data


def document(*properties):
    body = "".join(
        '<Property category="attribute" displayName="%s" name="%s" size="%d" type="%s" value="%s"/>'
        % (name, name, size, kind, value) for name, kind, value, size in properties)
    return '<?xml version="1.0" encoding="utf-8"?><Object category="attributeList">%s</Object>' % body


vaxel_drive = document(("ModelNumber", "string", "VAXEL VFR0480ASD3A1", 20),
                       ("SerialNumber", "string", "VXU0000000000000000A", 21),
                       ("Firmware", "string", "QXVX0110", 9), ("Product", "string", "Vuxol", 6),
                       ("Vaxel", "boolean", "True", 1), ("Index", "uint32", "0", 4))

# Attribute documents.
write("AttributeDocument", "drive", vaxel_drive)
write("AttributeDocument", "numbers", document(
    ("Big", "uint64", "18446744073709551615", 8), ("Small", "sint16", "-5", 2), ("Byte", "uint8", "255", 1),
    ("Wide", "sint64", "-9223372036854775808", 8), ("Word", "uint32", "4294967295", 4)))
write("AttributeDocument", "hex-values", document(
    ("Even", "hexValue", "0xABCD", 2), ("Odd", "hexValue", "0xABC", 2), ("Zero", "hexValue", "0x0", 1),
    ("Padded", "hexValue", "0x00FF", 2)))
write("AttributeDocument", "bytes-and-lists", document(
    ("Raw", "bytepointer", "00AB10", 3), ("Names", "vectorOfStrings", "a~b~c", 6),
    ("Escaped", "string", "a &amp; &lt;b&gt; &quot;c&quot;", 12), ("Flag", "boolean", "False", 1)))
write("AttributeDocument", "message", '<Message><Object><Property category="attribute" name="A" type="string" '
      'value="x"/></Object><Property category="attribute" name="B" type="uint16" value="7"/></Message>')

# Module exports: selector, capacity (16 bits), bytes the length falls short
# by, the request.
write("FirmPackExports", "configuration", bytes([0]) + struct.pack("<H", 1024) + b"\0")
write("FirmPackExports", "configuration-small", bytes([0]) + struct.pack("<H", 16) + b"\0")
write("FirmPackExports", "mapping", bytes([1]) + struct.pack("<H", 1024) + b"\0" + vaxel_drive.encode())
write("FirmPackExports", "mapping-short", bytes([1]) + struct.pack("<H", 8) + b"\0" + vaxel_drive.encode())
write("FirmPackExports", "binary", bytes([2]) + struct.pack("<H", 1024) + b"\0" + b"QXVX0300")
write("FirmPackExports", "binary-size", bytes([2]) + struct.pack("<H", 0) + b"\0" + b"QP7A_120")
write("FirmPackExports", "binary-unknown", bytes([0x82]) + struct.pack("<H", 0) + b"\0" + b"NOPE")


def fixed_sense(key, asc, ascq, code=0x70):
    sense = bytearray(18)
    sense[0], sense[2], sense[7], sense[12], sense[13] = code, key, 10, asc, ascq
    return bytes(sense)


def ata_descriptor_sense(status, error=0, key=0, code=0x72):
    sense = bytearray(22)
    sense[0], sense[1], sense[7] = code, key, 14
    sense[8], sense[9] = 0x09, 0x0C
    sense[11], sense[21] = error, status
    return bytes(sense)


# Sense data (selector even: written count, then the buffer) and completion
# entries (selector odd).
write("SenseAndCompletion", "fixed", bytes([0, 18]) + fixed_sense(5, 0x24, 0))
write("SenseAndCompletion", "descriptor", bytes([0, 22]) + ata_descriptor_sense(0x50))
write("SenseAndCompletion", "deferred-short", bytes([0, 4]) + fixed_sense(3, 0x11, 0, 0x71))
write("SenseAndCompletion", "completion-good", bytes([1]) + bytes(16))
write("SenseAndCompletion", "completion-error", bytes([1]) + bytes(14) + struct.pack("<H", 0x4002 << 1))
write("SenseAndCompletion", "completion-short", bytes([1]) + bytes(9))


def sg_case(path, scsi_status, host, driver, command, sense, data):
    return (bytes([path, scsi_status]) + struct.pack("<H", host) + bytes([driver, command]) + chunk(sense)
            + chunk(data, 2))


# Command paths: path (0 SCSI, 1 ATA, 2 NVMe), then its answer.
write("CommandPaths", "scsi-good", sg_case(0, 0, 0, 0, 0, b"", b"\0" * 96))
write("CommandPaths", "scsi-check-condition", sg_case(0, 2, 0, 0, 1, fixed_sense(5, 0x24, 0), b""))
write("CommandPaths", "scsi-busy", sg_case(0, 8, 0, 0, 0, b"", b""))
write("CommandPaths", "scsi-host-timeout", sg_case(0, 0, 3, 0, 0, b"", b""))
write("CommandPaths", "ata-good", sg_case(1, 2, 0, 0, 0, ata_descriptor_sense(0x50), b"\0" * 512))
write("CommandPaths", "ata-error", sg_case(1, 2, 0, 0, 1, ata_descriptor_sense(0x51, 0x04, 0x0B), b""))
write("CommandPaths", "ata-busy", sg_case(1, 2, 0, 0, 1, ata_descriptor_sense(0xD0), b""))
write("CommandPaths", "ata-deferred", sg_case(1, 2, 0, 0x88, 1, ata_descriptor_sense(0x50, code=0x73), b""))
write("CommandPaths", "ata-fixed", sg_case(1, 2, 0, 0, 0, fixed_sense(0, 0, 0x1D), b""))
write("CommandPaths", "nvme-good", bytes([1]) + struct.pack("<H", 0) + struct.pack("<Q", 0) + chunk(b"\1" * 64, 2))
write("CommandPaths", "nvme-status", bytes([0x81]) + struct.pack("<H", 0x4002) + struct.pack("<Q", 0) + chunk(b"", 2))
write("CommandPaths", "nvme-errno", bytes([0]) + bytes([5]) + struct.pack("<Q", 0) + chunk(b"", 2))


def ata_text(text, length):
    text = text.ljust(length)[:length].encode()
    return b"".join(bytes([text[i + 1], text[i]]) for i in range(0, length, 2))


def ata_identify(model, serial, firmware):
    words = bytearray(512)
    struct.pack_into("<H", words, 0, 0x0040)
    words[20:40] = ata_text(serial, 20)
    words[46:54] = ata_text(firmware, 8)
    words[54:94] = ata_text(model, 40)
    struct.pack_into("<H", words, 98, 0x0200)
    struct.pack_into("<I", words, 120, 0x0FFFFFFF)
    struct.pack_into("<H", words, 166, 0x0400)
    struct.pack_into("<Q", words, 200, 937703088)
    struct.pack_into("<H", words, 434, 1)
    words[510] = 0xA5
    words[511] = (-sum(words[:511])) & 0xFF
    return bytes(words)


def nvme_controller(model, serial, firmware):
    data = bytearray(4096)
    struct.pack_into("<H", data, 0, 0x1E3B)
    data[4:24] = serial.ljust(20).encode()
    data[24:64] = model.ljust(40).encode()
    data[64:72] = firmware.ljust(8).encode()
    struct.pack_into("<I", data, 80, 0x00010300)
    struct.pack_into("<H", data, 256, 0x0006)
    data[260] = 0x02
    struct.pack_into("<I", data, 516, 1)
    return bytes(data)


def nvme_namespace(blocks):
    data = bytearray(4096)
    struct.pack_into("<QQQ", data, 0, blocks, blocks, blocks)
    data[25] = 1
    struct.pack_into("<I", data, 128, 9 << 16)
    struct.pack_into("<I", data, 132, 12 << 16)
    return bytes(data)


def inquiry(vendor, product, revision):
    data = bytearray(96)
    data[2], data[3], data[4] = 6, 2, 91
    data[8:16] = vendor.ljust(8).encode()
    data[16:32] = product.ljust(16).encode()
    data[32:36] = revision.ljust(4).encode()
    return bytes(data)


# Protocol identifiers: protocol, then one data run per command.
write("ProtocolIdentifiers", "sata-vaxel",
      bytes([0]) + chunk(b"", 2) + chunk(ata_identify("VAXEL VFR0480ASD3A1", "VXS0000000000000000C", "QXVX0110"), 2))
write("ProtocolIdentifiers", "sata-other",
      bytes([0]) + chunk(b"", 2) + chunk(ata_identify("OTHER MAKER SSD", "OM1", "OM01"), 2))
write("ProtocolIdentifiers", "scsi",
      bytes([1]) + chunk(inquiry("VAXEL", "VFR0480ASD3A1", "QX01"), 2) + chunk(struct.pack(">II", 0xFFFFFFFF, 512), 2)
      + chunk(struct.pack(">QI", 0x1D1C0BEAF, 4096) + bytes(20), 2))
write("ProtocolIdentifiers", "nvme-vaxel",
      bytes([2]) + struct.pack("<I", 1) + chunk(nvme_controller("VAXEL VFR0480ASD3A1", "VXU0000000000000000A",
                                                                "QXVX0110"), 2) + chunk(nvme_namespace(0x200000), 2))
write("ProtocolIdentifiers", "nvme-client",
      bytes([2]) + struct.pack("<I", 1) + chunk(nvme_controller("VAXEL VMU0256NMC3A1", "VXN0000000000000001",
                                                                "QXVN0100"), 2) + chunk(nvme_namespace(0x1000000), 2))

# Driver client: mode (bit 7: through the command path; bit 6: an untrusted
# peer; else 0 closes, 1 hangs up first, 2 stays silent), 24 request bytes,
# then the peer's reply.
def request_settings(which, opcode=6, nsid=0, data=4096, metadata=0):
    settings = bytes([which, opcode]) + struct.pack("<I", nsid) + struct.pack("<H", data) + bytes([metadata])
    return settings.ljust(24, b"\0")


def reply(request, result, body):
    return struct.pack("<IIi", request, 12 + len(body), result) + body


identify_reply = reply(0xC0484E41, 0, bytes(72) + nvme_controller("VAXEL VFR0480ASD3A1", "VXU0000000000000000A",
                                                                  "QXVX0110"))
write("DriverClient", "path-identify", bytes([0x80]) + bytes(24) + identify_reply)
write("DriverClient", "path-status", bytes([0x80]) + bytes(24) + reply(0xC0484E41, 0x4002, b""))
write("DriverClient", "path-short", bytes([0x80]) + bytes(24) + identify_reply[:100])
write("DriverClient", "admin", bytes([0]) + request_settings(1) + identify_reply)
write("DriverClient", "admin-wrong-echo", bytes([0]) + request_settings(1) + reply(0x4E40, 0, b""))
write("DriverClient", "admin-int-min", bytes([0]) + request_settings(1) + struct.pack("<IIi", 0xC0484E41, 12, -2**31))
write("DriverClient", "namespace-id", bytes([0]) + request_settings(0) + reply(0x4E40, 1, b""))
write("DriverClient", "block-size", bytes([0]) + request_settings(5) + reply(0x1268, 0, struct.pack("<I", 512)))
write("DriverClient", "silent", bytes([2]) + request_settings(1))
write("DriverClient", "hang-up", bytes([1]) + request_settings(1) + identify_reply)

# Tool arguments: the prompt answers' bits, then NUL-separated arguments.
for name, answers, arguments in [
        ("update-yes", 0xFF, []), ("update-no", 0, []), ("list", 0, ["-drive_list"]),
        ("show-index", 0, ["-drive_index", "0"]), ("show-serial", 0, ["-drive_serial", "VXA0000000000000000B"]),
        ("format", 1, ["-drive_index", "2", "-format", "0", "0", "1"]),
        ("background", 0, ["-drive_index", "0", "-background_processing", "sc"]),
        ("huge-index", 0, ["-drive_index", "4294967296"])]:
    write("ToolArguments", name, bytes([answers]) + b"\0".join(a.encode() for a in arguments))

# System texts: images handed in (selector even: command set, then the
# length-prefixed records), or the sysfs texts and the mount table.
write("SystemTexts", "images", bytes([0, 2]) + struct.pack("<I", 4) + b"IMG1" + struct.pack("<I", 0))
write("SystemTexts", "images-cut", bytes([0, 0]) + struct.pack("<I", 9) + b"IMG")
write("SystemTexts", "sysfs-and-mounts", bytes([1]) + chunk(b"0\n") + chunk(b"VAXEL VFR0480AS\n") + chunk(b"QX01\n")
      + b"/dev/sda2 / ext4 rw 0 0\n/dev/sda1 /boot ext4 rw 0 0\n/dev/mapper/vg-root /home xfs rw 0 0\n")
write("SystemTexts", "lvm-root", bytes([1]) + chunk(b"0\n") + chunk(b"SIM DISK\n") + chunk(b"R001\n")
      + b"/dev/mapper/vg0-root / ext4 rw,relatime 0 0\n")

# Structure descriptions and expressions.
description = ('<telemetry><telemetry_struct token="7" versionMajor="1" versionMinor="0">'
               '<field name="temp" uid="t" unit=" C " type="eUint" offsetByte="0" sizeBit="8"/>'
               '<field name="items" type="eArray" arraySize="2" offsetByte="2">'
               '<field name="v" uid="v" type="eUint" sizeBit="8"/></field>'
               '<field name="s" type="eStruct" offsetByte="4"><field name="x" type="eInt" sizeBit="16"/></field>'
               '</telemetry_struct><calc name="double">t*2</calc></telemetry>')
write("StructureDescription", "description", description)
write("StructureDescription", "nested", '<telemetry><telemetry_struct token="1">' + '<field type="eStruct">' * 40
      + '<field type="eUint" sizeBit="8"/>' + '</field>' * 40 + '</telemetry_struct></telemetry>')
for name, text in [("arithmetic", "a*2+b^2^3-(-a)%4/7"), ("functions", "max(v, a, w) + avg(v) + pow(a, 2) + log2(8)"),
                   ("items", "v[a-1] + v[0]*w[1]"), ("big", "big + 1"), ("nested", "(" * 30 + "1" + ")" * 30)]:
    write("Expression", name, text)


def telemetry_area(objects):
    # Area header (version 2.0, entry count, size), table of contents, then
    # each object: version, token, core id, body.
    area = bytearray(16 + 8 * len(objects))
    area[0] = 2
    struct.pack_into("<H", area, 2, len(objects))
    for entry, (token, core, body) in enumerate(objects):
        at = len(area)
        area += struct.pack("<HHIB3x", 1, 0, token, core) + body
        struct.pack_into("<II", area, 16 + 8 * entry, at, 12 + len(body))
    area += bytes(-len(area) % 512)
    struct.pack_into("<I", area, 4, len(area))
    return bytes(area)


def telemetry_log(*areas):
    # The header block: the last block of each area, the reason identifier.
    log = bytearray(512)
    last = 0
    for index in range(3):
        last += len(areas[index]) // 512 if index < len(areas) else 0
        struct.pack_into("<H", log, 8 + 2 * index, last)
    struct.pack_into("<HHI", log, 384, 1, 0, 77)
    log[392:399] = b"HEALTHY"
    log[436:446] = b"SERIAL0001"
    return bytes(log) + b"".join(areas)


object7 = bytes([20, 9, 3, 4]) + b"ABCD" + struct.pack("<q", -3)
write("TelemetryLog", "one-area", telemetry_log(telemetry_area([(7, 0, object7)])))
write("TelemetryLog", "three-areas", telemetry_log(telemetry_area([(7, 0, object7), (1, 1, bytes([0xFF, 0x1F]))]),
                                                   telemetry_area([(7, 2, object7[:5])]),
                                                   telemetry_area([(9, 0, b"x")])))
