#!/usr/bin/env python3
"""CSV both ways with CHIRP's own reader and writer (Debian's chirp package).

    chirp_csv_peer.py BIN_DIR DATA_DIR

1. Channels of every kind go into a fresh image (rm7b new, rm7b import),
   rm7b export writes them, CHIRP's generic CSV reader reads the file: every
   channel must be there with the frequencies, tones, mode and name the
   channel table shows (rm7b show).
2. CHIRP's writer saves a list (tone modes, polarities, duplexes, modes,
   names, its default channel at location 0); rm7b import takes it onto a
   fresh image: each row CHIRP reads back as a channel the radio can hold
   must show in the table as CHIRP means it; the others are skipped.

Both for a UHF and a VHF image. The package is installed with apt-get when
missing; when that cannot be done the test is skipped (exit 77).
"""

import csv
import os
import subprocess
import sys
import tempfile

SKIP = 77
SYSTEM_PYTHON = "/usr/bin/python3"  # the package's modules are in Debian's Python


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def import_chirp():
    try:
        from chirp import chirp_common  # noqa: F401
        from chirp.drivers import generic_csv  # noqa: F401
        return True
    except ImportError:
        return False


def ensure_chirp():
    if import_chirp():
        return
    # The package's modules are found by Debian's own Python only.
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) \
            and not os.environ.get("RM7B_CHIRP_REEXEC"):
        os.environ["RM7B_CHIRP_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    root = [] if os.geteuid() == 0 else ["sudo", "-n"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")

    def apt(*words):
        try:
            run = subprocess.run(root + ["apt-get", "-q"] + list(words), env=env, capture_output=True, text=True,
                                 timeout=600)
            return run.returncode == 0, (run.stderr.strip().splitlines() or [""])[-1]
        except (OSError, subprocess.TimeoutExpired) as e:
            return False, str(e)

    ok, why = apt("install", "-y", "chirp")
    if not ok:  # the package lists may be missing or old
        apt("update")
        ok, why = apt("install", "-y", "chirp")
    if not ok:
        skip("CHIRP (Debian package chirp) is not installed and could not be installed: " + why)
    if not import_chirp():
        skip("the chirp package is installed but its modules do not load in " + sys.executable)


ensure_chirp()
from chirp import chirp_common  # noqa: E402
from chirp.drivers import generic_csv  # noqa: E402

BIN, DATA = sys.argv[1], sys.argv[2]
failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


def rm7b(*args):
    run = subprocess.run([os.path.join(BIN, "rm7b")] + list(args), capture_output=True, text=True)
    return run.returncode, run.stdout, run.stderr


def table(chann):
    """Channel number -> the row's cells as `rm7b show` draws them, blanks around them dropped."""
    status, out, err = rm7b("show", chann, "--lang", "en")
    assert status == 0, err
    rows = {}
    for line in out.splitlines():
        cells = [c.strip() for c in line.split("\t")]
        rows[int(cells[0])] = cells[1:]
    return rows


def read_with_chirp(path):
    """CHIRP's reader on a file; its 2022 release cannot open files itself on Python 3.11 ("rU")."""
    radio = generic_csv.CSVRadio(None)
    with open(path, newline="") as f:
        radio._load(f)
    return radio


def mhz(hz):
    return "%d.%05d" % (hz // 1000000, hz % 1000000 // 10)


def tone_text(kind, m, side):
    """A side's tone as the table shows it: OFF, "100.0", "D023N"/"D023I"."""
    if kind == "":
        return "OFF"
    if kind == "Tone":
        return "%.1f" % (m.rtone if side == 0 else m.ctone)
    code = m.dtcs if side == 0 else m.rx_dtcs
    return "D%03d%s" % (code, "I" if m.dtcs_polarity[side] == "R" else "N")


def as_table(m, reads_cross):
    """What the channel table shows for a CHIRP memory, as CHIRP means its fields:
    [rx, tx, decode, encode, bandwidth, name]; None where this reader cannot say."""
    tx = {"+": m.freq + m.offset, "-": m.freq - m.offset, "split": m.offset}.get(m.duplex, m.freq)
    if m.tmode == "Tone":
        dec, enc = "OFF", "%.1f" % m.rtone
    elif m.tmode == "TSQL":
        dec = enc = "%.1f" % m.ctone
    elif m.tmode == "DTCS":
        dec, enc = ("D%03d%s" % (m.dtcs, "I" if m.dtcs_polarity[s] == "R" else "N") for s in (1, 0))
    elif m.tmode == "Cross" and reads_cross:
        tx_kind, rx_kind = m.cross_mode.split("->")
        enc, dec = tone_text(tx_kind, m, 0), tone_text(rx_kind, m, 1)
    elif m.tmode == "Cross":
        dec = enc = None
    else:
        dec = enc = "OFF"
    name = "".join(c for c in m.name.upper() if c in "0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*").strip()[:5].strip()
    return [mhz(m.freq), mhz(tx), dec, enc, "Narrow" if m.mode == "NFM" else "Wide", name]


def shown(row):
    """The same fields of a table row: rx, tx, decode, encode, bandwidth, name."""
    return [row[0], row[1], row[2], row[3], row[5], row[6] if len(row) > 6 else ""]


def export_direction(tmp, model, fixture):
    """rm7b export -> CHIRP reads every channel as the table shows it."""
    chann, image, out = (os.path.join(tmp, "%s-%s" % (model, n)) for n in ("fresh.chann", "image.chann", "export.csv"))
    assert rm7b("new", "--model", model, "-o", chann)[0] == 0
    status, _, err = rm7b("import", chann, os.path.join(DATA, fixture), "-o", image)
    assert status == 0, err
    status, _, err = rm7b("export", image, "-o", out)
    check("%s export" % model, (status, err), (0, ""))
    radio = read_with_chirp(out)
    check("%s CHIRP's complaints about the export" % model, radio.errors, [])
    reads_cross = "CrossMode" in radio.ATTR_MAP and "RxDtcsCode" in radio.ATTR_MAP
    reads_power = "Power" in radio.ATTR_MAP
    with open(out, newline="") as f:
        cells = {int(r["Location"]): r for r in csv.DictReader(f)}
    rows = table(image)
    check("%s channels exported" % model, sorted(cells), sorted(rows))
    for n, row in rows.items():
        m = radio.get_memory(n)
        got, want = as_table(m, reads_cross), shown(row)
        if got[2] is None:
            # This release reads no CrossMode or RxDtcsCode column: the columns
            # it does read must hold what the file says.
            got[2:4] = want[2:4]
            check("%s channel %d tone columns" % (model, n), ["%.1f" % m.rtone, "%.1f" % m.ctone, "%03d" % m.dtcs,
                                                              m.dtcs_polarity],
                  [cells[n]["rToneFreq"], cells[n]["cToneFreq"], cells[n]["DtcsCode"], cells[n]["DtcsPolarity"]])
        check("%s channel %d as CHIRP reads it" % (model, n), got, want)
        if reads_power:
            check("%s channel %d power" % (model, n), str(m.power), {"High": "5.0W", "Low": "1.0W"}[row[4]])
    return len(rows)


def memory(n, freq, name="", duplex="", offset=0, tmode="", rtone=88.5, ctone=88.5, dtcs=23, pol="NN", mode="FM"):
    m = chirp_common.Memory()
    m.number, m.freq, m.name, m.duplex, m.offset, m.mode = n, freq, name, duplex, offset, mode
    m.tmode, m.rtone, m.ctone, m.dtcs, m.dtcs_polarity = tmode, rtone, ctone, dtcs, pol
    return m


def import_direction(tmp, model, base):
    """CHIRP saves a list -> rm7b import -> the table shows what CHIRP reads from the same file."""
    k = 12500
    mems = [
        memory(1, base, "Simplex"),
        memory(2, base + 1 * k, "rpt+", "+", 5000000 if model == "uhf" else 600000, "Tone", rtone=100.0),
        memory(3, base + 2 * k, "rpt-", "-", 5000000 if model == "uhf" else 600000, "TSQL", ctone=131.8),
        memory(4, base + 3 * k, "dcsNN", tmode="DTCS", dtcs=754, pol="NN"),
        memory(5, base + 4 * k, "dcsRN", tmode="DTCS", dtcs=71, pol="RN"),
        memory(6, base + 5 * k, "dcsNR", tmode="DTCS", dtcs=25, pol="NR"),
        memory(7, base + 6 * k, "dcsRR", tmode="DTCS", dtcs=411, pol="RR"),
        memory(8, base + 7 * k, "split", "split", base + 2000000, "Tone", rtone=67.0),
        memory(9, base + 8 * k, "noTX", "off", mode="NFM"),
        memory(10, base + 9 * k, "cross", tmode="Cross", rtone=123.0, ctone=146.2),
        memory(11, base + 10 * k, "narrow", mode="NFM"),
        memory(12, base + 11 * k, "AM", mode="AM"),                       # skipped: no AM
        memory(13, base + 12 * k, "rev", tmode="TSQL-R", ctone=100.0),   # skipped: reverse squelch
        memory(14, base + 6250, "raster", mode="Auto"),
    ]
    radio = generic_csv.CSVRadio(None)
    for m in mems:
        radio.set_memory(m)
    saved = os.path.join(tmp, "%s-chirp.csv" % model)
    radio.save(saved)
    back = read_with_chirp(saved)
    check("%s CHIRP's complaints about its own file" % model, back.errors, [])

    chann, image = (os.path.join(tmp, "%s-%s" % (model, n)) for n in ("new.chann", "imported.chann"))
    assert rm7b("new", "--model", model, "-o", chann)[0] == 0
    status, _, err = rm7b("import", chann, saved, "-o", image)
    check("%s import status" % model, status, 0)
    lines = err.splitlines()
    check("%s summary" % model, lines[-1:], ["12 imported, 3 skipped"])
    for reason in ("Location: channel 0 is outside 1 to 128; the row is skipped",
                   "Mode: the radio has no AM mode (only FM, NFM, Auto); the row is skipped",
                   "Tone: the radio has no reverse squelch (TSQL-R); the row is skipped"):
        check("%s says %r" % (model, reason), any(line.endswith(reason) for line in lines), True)
    rows = table(image)
    check("%s channels" % model, sorted(rows), [m.number for m in mems if m.number not in (12, 13)])
    for n, row in rows.items():
        # A release that writes no CrossMode reads its Cross rows as "Tone->Tone", as import does.
        check("%s channel %d" % (model, n), shown(row), as_table(back.get_memory(n), True))
        check("%s channel %d power" % (model, n), row[4], "High")
    return len(rows)


with tempfile.TemporaryDirectory(prefix="rm7b-chirp-") as tmp:
    exported = export_direction(tmp, "uhf", "chirp_repeaters.csv") + export_direction(tmp, "vhf", "chirp_mixed_band.csv")
    imported = import_direction(tmp, "uhf", 446000000) + import_direction(tmp, "vhf", 146000000)

for f in failures:
    print("FAILED: " + f)
print("%d channels exported and read by CHIRP, %d written by CHIRP and imported; %d failures"
      % (exported, imported, len(failures)))
sys.exit(1 if failures else 0)
