"""The lint's reading of compile_commands.json (scripts/compile_commands.py)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import compile_commands  # noqa: E402

ROOT = "/src/quarvex"
BUILD = ROOT + "/build"


def entry(file, command="c++ -c x.cpp"):
    return {"directory": BUILD, "command": command, "file": file}


class OurSources(unittest.TestCase):
    def test_table(self):
        cases = [
            ("a source of ours", ROOT + "/engine/CubeState.cpp", True),
            ("a test", ROOT + "/tests/engine/CubeStateTest.cpp", True),
            ("moc's output in the build", BUILD + "/ui/puzzle/quarvex_puzzle_autogen/mocs_compilation.cpp", False),
            ("GoogleTest's source", "/usr/src/googletest/googletest/src/gtest-all.cc", False),
            ("a folder that only starts like ours", ROOT + "/uitools/Other.cpp", False),
            ("another tree", "/src/other/engine/CubeState.cpp", False),
        ]
        for what, file, kept in cases:
            with self.subTest(what):
                self.assertEqual(compile_commands.our_sources([entry(file)], ROOT), [file] if kept else [])

    def test_each_file_once_in_order(self):
        files = [ROOT + "/ui/b.cpp", ROOT + "/app/a.cpp", ROOT + "/ui/b.cpp"]
        self.assertEqual(compile_commands.our_sources([entry(f) for f in files], ROOT),
                         [ROOT + "/app/a.cpp", ROOT + "/ui/b.cpp"])


class ForCppcheck(unittest.TestCase):
    def test_moc_include_folders_dropped(self):
        cases = [
            ("bare", "c++ -I/b/x_autogen/include -I/src/ui -c a.cpp", "c++ -I/src/ui -c a.cpp"),
            ("quoted, with a space", 'c++ -I"/my build/x_autogen/include" -c a.cpp', "c++ -c a.cpp"),
            ("last", "c++ -c a.cpp -I/b/x_autogen/include", "c++ -c a.cpp"),
            ("a folder that only names autogen", "c++ -I/b/x_autogen/include/more -c a.cpp",
             "c++ -I/b/x_autogen/include/more -c a.cpp"),
        ]
        for what, command, expected in cases:
            with self.subTest(what):
                kept = compile_commands.for_cppcheck([entry(ROOT + "/ui/a.cpp", command)], BUILD)
                self.assertEqual(kept[0]["command"], expected)

    def test_arguments_form(self):
        e = {"directory": BUILD, "file": ROOT + "/ui/a.cpp",
             "arguments": ["c++", "-I/b/x_autogen/include", "-I/src/ui", "-c", "a.cpp"]}
        self.assertEqual(compile_commands.for_cppcheck([e], BUILD)[0]["arguments"], ["c++", "-I/src/ui", "-c", "a.cpp"])

    def test_sources_the_build_made_left_out(self):
        entries = [entry(BUILD + "/ui/x_autogen/mocs_compilation.cpp"), entry(ROOT + "/ui/a.cpp")]
        self.assertEqual([e["file"] for e in compile_commands.for_cppcheck(entries, BUILD)], [ROOT + "/ui/a.cpp"])


if __name__ == "__main__":
    unittest.main()
