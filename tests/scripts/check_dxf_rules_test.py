#!/usr/bin/python3
"""Holds scripts/check-dxf-rules to its rules: two small drawings made by hand keep them all, and each case below
changes one of them so that it breaks a rule, which must be reported with its fault line. The drawings that the console
writes of examples/bracket.prt, in every setting that the script converts with, keep them all too.

    check_dxf_rules_test.py scripts/check-dxf-rules MorvaneUtils
"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

here = Path(__file__).resolve().parent
drawings = here / "check_dxf_rules"

# The cases: a name, the drawing that it changes, the changes as (groups, what replaces them), and the faults that the
# script must report, each as its rule and some of its words. Groups are written one a line, as "code value"; a change
# replaces every run of whole lines that it names, and there must be one. Nothing else may be reported.
SECOND_VERTEX = "10 10.0\n20 5.0\n30 2.0\n70 32"
CASES = [
    ("an INSERT of a block that is not there", "r12", [("2 PIN\n10 20.0", "2 HOLE\n10 20.0")],
     [("blocks", "the block HOLE is placed but never defined")]),
    ("an INSERT of a dimension's block", "r12", [("2 PIN\n10 20.0", "2 *D1\n10 20.0")],
     [("blocks", "an INSERT places *D1, a block that readers keep for dimensions")]),
    ("a DIMENSION whose block is not named as one", "r12", [("2 *D1", "2 *U1"), ("3 *D1", "3 *U1")],
     [("blocks", "a DIMENSION draws the block *U1, which is not named as a dimension's block")]),
    ("a block defined twice", "r12", [("0 ENDSEC\n0 SECTION\n2 ENTITIES", "0 BLOCK\n5 3A\n8 0\n2 PIN\n70 0\n10 0.0\n"
                                       "20 0.0\n30 0.0\n3 PIN\n0 ENDBLK\n5 3B\n8 0\n0 ENDSEC\n0 SECTION\n2 ENTITIES")],
     [("blocks", "the block PIN is defined twice")]),
    ("a block that uses one defined after it", "r12",
     [("40 1.0\n0 ENDBLK", "40 1.0\n0 INSERT\n5 3A\n8 0\n2 DOT\n10 0.0\n20 0.0\n30 0.0\n0 ENDBLK"),
      ("0 ENDSEC\n0 SECTION\n2 ENTITIES", "0 BLOCK\n5 3B\n8 0\n2 DOT\n70 0\n10 0.0\n20 0.0\n30 0.0\n3 DOT\n"
       "0 ENDBLK\n5 3C\n8 0\n0 ENDSEC\n0 SECTION\n2 ENTITIES")],
     [("blocks", "the block PIN uses DOT, which is defined after it")]),
    ("an R12 DIMENSION that names no block", "r12", [("2 *D1\n3 STANDARD", "3 STANDARD")],
     [("blocks", "a DIMENSION names no block"), ("dimensions", "the DIMENSION 31 reads '10' when rebuilt, its block "
                                                               "'(no block)'")]),
    ("an R12 DIMENSION whose block is not there", "r12", [("2 *D1\n3 STANDARD", "2 *D7\n3 STANDARD")],
     [("blocks", "the block *D7 is placed but never defined"),
      ("dimensions", "the DIMENSION 31 reads '10' when rebuilt, its block '(no block *D7)'")]),
    ("a 2000 DIMENSION that names no block", "2000", [("2 *D1\n10 10.0", "10 10.0")],
     [("blocks", "a DIMENSION names no block"), ("dimensions", "its block '(no block)'")]),
    ("a 2000 DIMENSION whose block is not there", "2000", [("2 *D1\n10 10.0", "2 *D7\n10 10.0")],
     [("blocks", "the block *D7 is placed but never defined"), ("dimensions", "its block '(no block *D7)'")]),
    ("a 3D vertex of an R12 polyline without its flag", "r12", [(SECOND_VERTEX, SECOND_VERTEX[:-2] + "0")],
     [("polylines", "a VERTEX disagrees with its POLYLINE on being 3D")]),
    ("a 3D polyline without its flag", "2000", [("30 0.0\n70 8", "30 0.0\n70 0")],
     [("polylines", "a POLYLINE of subclass AcDb3dPolyline lacks flag 8")]
     + [("polylines", "a VERTEX disagrees with its POLYLINE on being 3D")] * 2),
    ("a 2D polyline with the flag of 3D ones", "2000", [("100 AcDb3dPolyline", "100 AcDb2dPolyline")],
     [("polylines", "a POLYLINE of subclass AcDb2dPolyline carries flag 8")]),
    ("a 3D vertex without its flag", "2000", [(SECOND_VERTEX, SECOND_VERTEX[:-2] + "0")],
     [("polylines", "a VERTEX of subclass AcDb3dPolylineVertex lacks flag 32"),
      ("polylines", "a VERTEX disagrees with its POLYLINE on being 3D")]),
    ("an MTEXT with two drawing directions", "2000", [("72 1", "72 1\n72 5")],
     [("mtext", "an MTEXT holds 2 drawing directions (group 72: 1, 5)")]),
    ("an MTEXT with a drawing direction that the reference lacks", "2000", [("72 1", "72 4")],
     [("mtext", "an MTEXT has the drawing direction 4, which the reference lacks")]),
    ("a record with two handles", "r12", [("5 37", "5 37\n5 38")],
     [("handles", "a LINE of ENTITIES holds 2 handles (37, 38)")]),
    ("a handle that is no number", "r12", [("5 37", "5 3G")],
     [("handles", "a LINE of ENTITIES has the handle '3G', which is no handle"), ("read", "Invalid handle 3G")]),
    ("two records with one handle", "r12", [("5 37", "5 36")],
     [("handles", "2 records share the handle 36 (TEXT 36, LINE 36)")]),
    ("two records with one handle, written with a zero before it", "r12", [("5 37", "5 036")],
     [("handles", "2 records share the handle 36 (TEXT 36, LINE 036)")]),
    ("a reference to a handle that is not there", "2000", [("330 16\n100 AcDbEntity\n8 0\n100 AcDbLine",
                                                            "330 9A\n100 AcDbEntity\n8 0\n100 AcDbLine")],
     [("handles", "a LINE of BLOCKS refers (330) to 9A, which the file lacks")]),
    ("references to a handle written with a zero before it", "2000", [("5 33", "5 033")], []),
    ("a handle seed that is not above every handle", "r12", [("5 40", "5 37")],
     [("handles", "the handle seed 37 is not above the highest handle 37")]),
    ("a text style that is not there", "r12", [("1 NOTE\n7 STANDARD", "1 NOTE\n7 ROMAN")],
     [("names", "a TEXT names the text style ROMAN, which the file does not define")]),
    ("a line type that is not there", "r12", [("6 DASHED\n10 0.0", "6 DOTTED\n10 0.0")],
     [("names", "a LINE names the line type DOTTED, which the file does not define")]),
    ("a dimension style that is not there", "r12", [("3 STANDARD\n10 10.0", "3 ISO\n10 10.0")],
     [("names", "a DIMENSION names the dimension style ISO, which the file does not define"),
      ("dimensions", "the DIMENSION 31 reads '(DXFTableEntryError: ISO)' when rebuilt")]),
    ("a table head without its subclass marker", "2000", [("330 0\n100 AcDbSymbolTable\n70 1\n0 LTYPE",
                                                           "330 0\n70 1\n0 LTYPE")],
     [("tables", "the LTYPE table does not open with 100 AcDbSymbolTable")]),
    ("a table head with its own subclass marker before its count", "2000",
     [("70 1\n100 AcDbDimStyleTable", "100 AcDbDimStyleTable\n70 1")],
     [("tables", "the head of the DIMSTYLE table has (100, 'AcDbDimStyleTable') where its count (70) belongs")]),
    ("a table record with its subclass markers the other way round", "2000",
     [("100 AcDbSymbolTableRecord\n100 AcDbLayerTableRecord", "100 AcDbLayerTableRecord\n100 AcDbSymbolTableRecord")],
     [("tables", "a LAYER record opens with the subclass markers AcDbLayerTableRecord, AcDbSymbolTableRecord")]),
    ("a table record with its name after its flags", "2000",
     [("100 AcDbLayerTableRecord\n2 0\n70 0", "100 AcDbLayerTableRecord\n70 0\n2 0")],
     [("tables", "a LAYER record does not give its name (2) after its subclass markers")]),
    ("an entity that R12 has not", "r12", [("0 ENDSEC\n0 EOF", "0 ELLIPSE\n5 3A\n8 0\n10 0.0\n20 0.0\n30 0.0\n11 5.0\n"
                                            "21 0.0\n31 0.0\n40 0.5\n41 0.0\n42 6.283185307\n0 ENDSEC\n0 EOF")],
     [("r12", "an R12 file holds 1 ELLIPSE, which R12 has not")]),
    ("a group that R12 does not give a line type", "r12", [("49 -0.25", "49 -0.25\n74 0")],
     [("r12", "an R12 LTYPE holds group 74, which R12 does not give it")]),
    ("a dimension variable that R12 has not", "r12", [("141 2.5", "141 2.5\n278 44")],
     [("variables", "a DIMSTYLE names the dimension variable 278, which R12 has not"),
      ("r12", "an R12 DIMSTYLE holds group 278, which R12 does not give it")]),
    ("a dimension style override that R14 has not", "2000",
     [("1 AC1015", "1 AC1014"),
      ("100 AcDbRotatedDimension",
       "100 AcDbRotatedDimension\n1001 ACAD\n1000 DSTYLE\n1002 {\n1070 278\n1070 44\n1002 }")],
     [("variables", "a DIMENSION names the dimension variable 278, which R14 has not")]),
    ("a dimension whose block reads otherwise", "r12", [("1 10\n7 STANDARD", "1 12\n7 STANDARD")],
     [("dimensions", "the DIMENSION 31 reads '10' when rebuilt, its block '12'")]),
    ("a block that places itself", "r12",
     [("40 1.0\n0 ENDBLK", "40 1.0\n0 INSERT\n5 3A\n8 0\n2 PIN\n10 0.0\n20 0.0\n30 0.0\n0 ENDBLK")],
     [("audit", 'reference cycle detected in block "PIN"'),
      ("audit", 'reference cycle detected in block "*Model_Space"')]),
    ("a section that does not end", "r12", [("0 SECTION\n2 ENTITIES", "0 SECTION\n2 ENTITIES\n0 SECTION\n2 ENTITIES")],
     [("read", "ezdxf cannot read it: DXFStructureError")]),
    ("a group code that is no number", "r12", [("0 EOF", "X EOF")],
     [("read", "the file cannot be read as DXF: ValueError")]),
]


def groups(drawing):
    """The groups of a drawing, one a line, as "code value"."""
    lines = drawing.read_text("latin-1").split("\n")
    return "\n".join(f"{lines[at].strip()} {lines[at + 1]}" for at in range(0, len(lines) - 1, 2))


def dxf(text):
    """A drawing from its groups, one a line, as "code value"."""
    return "".join(f"{code:>3}\n{value}\n" for code, _, value in (line.partition(" ") for line in text.split("\n")))


def check(script, *arguments):
    """The exit status of the script, and its faults by file, each as (rule, words)."""
    run = subprocess.run([script, *arguments], capture_output=True, text=True, timeout=600)
    if run.stderr:
        sys.exit(f"check-dxf-rules {' '.join(map(str, arguments))} wrote to its error output:\n{run.stderr}")
    faults = {}
    for line in run.stdout.splitlines():
        fault = re.fullmatch(r"FAULT (.+?): \[(\w+)\] (.+?)(?: \((\d+) times\))?", line)
        if fault:
            faults.setdefault(fault[1], []).extend([(fault[2], fault[3])] * int(fault[4] or 1))
    return run.returncode, run.stdout, faults


def unmatched(expected, faults):
    """The expected faults that no reported one matches, and the reported ones left over."""
    left = list(faults)
    missing = []
    for rule, words in expected:
        match = next((fault for fault in left if fault[0] == rule and words in fault[1]), None)
        if match is None:
            missing.append((rule, words))
        else:
            left.remove(match)
    return missing, left


def main():
    script, console = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        status, output, faults = check(script, "--files", *sorted(drawings.glob("*.dxf")))
        if status != 0 or faults:
            failures.append(f"the drawings made by hand break a rule:\n{output}")

        files = []
        for number, (name, drawing, changes, _) in enumerate(CASES):
            text = f"\n{groups(drawings / f'{drawing}.dxf')}\n"
            for old, new in changes:
                if f"\n{old}\n" not in text:
                    sys.exit(f"{name}: the drawing {drawing} has no groups {old!r}")
                text = text.replace(f"\n{old}\n", f"\n{new}\n")
            files.append(folder / f"case-{number}.dxf")
            files[-1].write_text(dxf(text.strip("\n")), "latin-1")
        status, output, faults = check(script, "--files", *files)
        if status != 1:
            failures.append(f"with a fault in every file the script ends with {status}, not 1")
        for path, (name, _, _, expected) in zip(files, CASES):
            missing, extra = unmatched(expected, faults.get(str(path), []))
            if missing or extra:
                failures.append(f"{name}: not reported {missing}, reported besides {extra}")

        # A corpus of one drawing, converted in every setting that the script knows.
        corpus = folder / "corpus"
        corpus.mkdir()
        (corpus / "bracket.prt").symlink_to(here.parent.parent / "examples" / "bracket.prt")
        (corpus / "expected.json").write_text(json.dumps({"bracket.prt": {"role": "drawing"}}))
        status, output, faults = check(script, "--corpus", corpus, console)
        if status != 0 or faults or not re.search(r"^[1-9]\d* DXF files checked", output, re.M):
            failures.append(f"the console's drawings of the bracket break a rule:\n{output}")

    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(CASES) + 3 - len(failures)} passed, {len(failures)} failed")  # the cases, two clean runs, the status
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
