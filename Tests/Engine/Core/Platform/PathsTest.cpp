/*
 * Pins down the text rules of FPaths: joining, splitting, extensions, normalising, collapsing
 * "..", containment and file name cleaning. Most checks are pure string work on literal paths,
 * several of them driven by tables. The last test is different: it changes the process-wide
 * project folder, saved folder override and command line, and has to put them back.
 */
#include "HAL/PlatformMisc.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"

#include "PlatformTestHelpers.h"
#include "ScopedSavedDirOverride.h"

#include <gtest/gtest.h>

TEST(Paths, CombineInsertsExactlyOneSlash)
{
	EXPECT_EQ(FPaths::Combine(TEXT("a"), TEXT("b")), TEXT("a/b"));
	EXPECT_EQ(FPaths::Combine(TEXT("a/"), TEXT("/b"), TEXT("c.txt")), TEXT("a/b/c.txt"));
	// Repeated slashes at a joint shrink to one and an empty piece adds none. An empty first piece
	// must not add a leading slash either, or "rel" would turn into an absolute path.
	EXPECT_EQ(FPaths::Combine(FString(TEXT("/root//")), TEXT(""), TEXT("x")), TEXT("/root/x"));
	EXPECT_EQ(FPaths::Combine(TEXT("/"), TEXT("etc")), TEXT("/etc"));
	EXPECT_EQ(FPaths::Combine(TEXT(""), TEXT("rel")), TEXT("rel"));
}

TEST(Paths, FileNameParts)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Extension;
		const TCHAR* Clean;
		const TCHAR* Base;
		const TCHAR* BaseKeepPath;
		const TCHAR* Dir;
	};
	// The extension follows the last dot of the last component, so Data.tar.gz gives gz and the
	// dot in dir.d does not count. For .hidden the whole name after the dot is the extension,
	// which leaves an empty base name. Both slash directions separate components.
	const FCase Cases[] = {
		{ TEXT("Saved/SaveGames/Slot1.sav"), TEXT("sav"), TEXT("Slot1.sav"), TEXT("Slot1"), TEXT("Saved/SaveGames/Slot1"), TEXT("Saved/SaveGames") },
		{ TEXT("C:\\Game\\Data.tar.gz"), TEXT("gz"), TEXT("Data.tar.gz"), TEXT("Data.tar"), TEXT("C:\\Game\\Data.tar"), TEXT("C:\\Game") },
		{ TEXT("dir.d/noext"), TEXT(""), TEXT("noext"), TEXT("noext"), TEXT("dir.d/noext"), TEXT("dir.d") },
		{ TEXT("plain"), TEXT(""), TEXT("plain"), TEXT("plain"), TEXT("plain"), TEXT("") },
		{ TEXT("/abs/.hidden"), TEXT("hidden"), TEXT(".hidden"), TEXT(""), TEXT("/abs/"), TEXT("/abs") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_EQ(FPaths::GetExtension(Case.Path), Case.Extension);
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path), Case.Clean);
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path), Case.Base);
		// Passing false keeps the folder part and removes just the extension.
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path, false), Case.BaseKeepPath);
		EXPECT_EQ(FPaths::GetPath(Case.Path), Case.Dir);
	}
	EXPECT_EQ(FPaths::GetExtension(TEXT("a/b.ini"), true), TEXT(".ini"));
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("a/b/Leaf/")), TEXT("Leaf"));
}

TEST(Paths, ChangeAndSetExtension)
{
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT("ini")), TEXT("a/b.ini"));
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT(".ini")), TEXT("a/b.ini"));
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT("")), TEXT("a/b"));
	// ChangeExtension replaces an existing extension and leaves a name without one alone;
	// SetExtension, on the next line, adds it.
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("a.d/b"), TEXT("ini")), TEXT("a.d/b"));
	EXPECT_EQ(FPaths::SetExtension(TEXT("a.d/b"), TEXT("ini")), TEXT("a.d/b.ini"));
	EXPECT_EQ(FPaths::SetExtension(TEXT("b.txt"), TEXT("sav")), TEXT("b.sav"));
}

TEST(Paths, NormalizeAndRelative)
{
	FString File(TEXT("C:\\Dir\\Sub\\f.txt"));
	FPaths::NormalizeFilename(File);
	EXPECT_EQ(File, TEXT("C:/Dir/Sub/f.txt"));

	FString Dir(TEXT("a\\b\\//"));
	FPaths::NormalizeDirectoryName(Dir);
	EXPECT_EQ(Dir, TEXT("a/b"));
	// The root keeps its slash, since stripping it as a trailing one would leave an empty path.
	FString Root(TEXT("/"));
	FPaths::NormalizeDirectoryName(Root);
	EXPECT_EQ(Root, TEXT("/"));

	EXPECT_TRUE(FPaths::IsRelative(TEXT("Saved/x")));
	EXPECT_TRUE(FPaths::IsRelative(TEXT("../x")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/x")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("\\x")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("C:/x")));
}

TEST(Paths, CollapseRelativeDirectories)
{
	struct FCase
	{
		const TCHAR* In;
		bool bOk;
		const TCHAR* Out;
	};
	// A ".." removes the component before it: a/b/../../c loses b, then a, and ends as c. When
	// there is nothing left to remove, as at the root or a drive, the call returns false and the
	// path stays exactly as given. A trailing slash survives.
	const FCase Cases[] = {
		{ TEXT("/a/b/../c"), true, TEXT("/a/c") },
		{ TEXT("a/./b/./c/"), true, TEXT("a/b/c/") },
		{ TEXT("a/b/../../c"), true, TEXT("c") },
		{ TEXT("a//b\\..\\c"), true, TEXT("a/c") },
		{ TEXT("../a"), false, TEXT("../a") },
		{ TEXT("a/../../b"), false, TEXT("a/../../b") },
		{ TEXT("/.."), false, TEXT("/..") },
		{ TEXT("C:/x/../.."), false, TEXT("C:/x/../..") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.In);
		// A fresh copy for each row, because the path is edited in place.
		FString Path(Case.In);
		EXPECT_EQ(FPaths::CollapseRelativeDirectories(Path), Case.bOk);
		EXPECT_TRUE(Path.Equals(Case.Out, ESearchCase::CaseSensitive)) << *Path;
	}
}

TEST(Paths, FullAndRelativePaths)
{
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/base/dir"), TEXT("../x/./y.txt")), TEXT("/base/x/y.txt"));
	// An absolute path ignores the base.
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/base"), TEXT("/abs/../file")), TEXT("/file"));
	// ".." cannot climb above the root, as on the file system itself.
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/"), TEXT("../../etc")), TEXT("/etc"));
	// Without a base argument the result must still be absolute.
	EXPECT_FALSE(FPaths::IsRelative(FPaths::ConvertRelativePathToFull(TEXT("relative/file"))));

	FString Path(TEXT("/a/b/c/file.txt"));
	// The base counts as a folder up to its last slash. "/a/b/d/" is therefore the folder d and
	// needs one "..", while "/a/b/other.txt" below stands for /a/b and needs none.
	EXPECT_TRUE(FPaths::MakePathRelativeTo(Path, TEXT("/a/b/d/")));
	EXPECT_EQ(Path, TEXT("../c/file.txt"));
	Path = TEXT("/a/b/c/file.txt");
	EXPECT_TRUE(FPaths::MakePathRelativeTo(Path, TEXT("/a/b/other.txt")));
	EXPECT_EQ(Path, TEXT("c/file.txt"));
}

TEST(Paths, IsUnderDirectoryResolvesDotDot)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Dir;
		bool bUnder;
	};
	// Dots and backslashes are resolved before comparing: /p/Saved/a/../../../etc/passwd becomes
	// /etc/passwd. The match is by whole component and case-sensitive, so SavedOther and saved are
	// outside. The folder counts as under itself, with or without its trailing slash, and an empty
	// path is under nothing.
	const FCase Cases[] = {
		{ TEXT("/p/Saved/SaveGames/Slot.sav"), TEXT("/p/Saved/"), true },
		{ TEXT("/p/Saved"), TEXT("/p/Saved/"), true },
		{ TEXT("/p/Saved/../Config/x.ini"), TEXT("/p/Saved"), false },
		{ TEXT("/p/Saved/a/../../../etc/passwd"), TEXT("/p/Saved"), false },
		{ TEXT("/p/Saved/a/../b"), TEXT("/p/Saved"), true },
		{ TEXT("/p/SavedOther/x"), TEXT("/p/Saved"), false },
		{ TEXT("/p/saved/x"), TEXT("/p/Saved"), false },
		{ TEXT("/p/Saved\\..\\..\\x"), TEXT("/p/Saved"), false },
		{ TEXT(""), TEXT("/p/Saved"), false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_EQ(FPaths::IsUnderDirectory(Case.Path, Case.Dir), Case.bUnder);
	}
}

TEST(Paths, MakeValidFileNameKeepsNamesInsideTheirFolder)
{
	// Each unwanted character is replaced singly, so the colon and the space after it become two
	// underscores. A '\0' replacement drops characters instead.
	EXPECT_EQ(FPaths::MakeValidFileName(TEXT("My Save: 1/2?"), TEXT('_')), TEXT("My_Save__1_2_"));
	EXPECT_EQ(FPaths::MakeValidFileName(TEXT("a\\b*c"), TEXT('\0')), TEXT("abc"));
	EXPECT_EQ(FPaths::MakeValidFileName(TEXT("../../etc/passwd"), TEXT('\0')), TEXT("....etcpasswd"));
	// A name of dots alone would mean a folder, so its dots become underscores even when the
	// replacement is '\0'. In the line above the dots stay because other characters follow.
	EXPECT_EQ(FPaths::MakeValidFileName(TEXT(".."), TEXT('\0')), TEXT("__"));
	EXPECT_EQ(FPaths::MakeValidFileName(TEXT("tab\there"), TEXT('-')), TEXT("tab-here"));

	const FString Saved(TEXT("/p/Saved/SaveGames"));
	for (const TCHAR* Hostile : { TEXT(".."), TEXT("../x"), TEXT("/etc/passwd"), TEXT("..\\..\\x"), TEXT(".") })
	{
		SCOPED_TRACE(Hostile);
		const FString Valid = FPaths::MakeValidFileName(Hostile, TEXT('_'));
		const FString Combined = FPaths::Combine(Saved, Valid);
		EXPECT_TRUE(FPaths::IsUnderDirectory(Combined, Saved));
		// IsUnderDirectory accepts the folder itself, so this second check is what rules out a
		// name such as "." resolving to Saved.
		EXPECT_NE(FPaths::ConvertRelativePathToFull(Combined), Saved);
	}
}

TEST(Paths, ProjectFoldersFollowOverrides)
{
	// Kept as a copy to restore at the end, since the project folder is process-wide.
	const FString OriginalProject = FPaths::ProjectDir();
	EXPECT_TRUE(OriginalProject.EndsWith(TEXT("/")));
	EXPECT_FALSE(FPaths::IsRelative(OriginalProject));

	ASSERT_TRUE(FPaths::SetProjectDir(TEXT("/tmp/SomeProject")));
	// The setter adds the trailing slash, and the folders below are derived from the new value on
	// each call.
	EXPECT_EQ(FPaths::ProjectDir(), TEXT("/tmp/SomeProject/"));
	EXPECT_EQ(FPaths::ProjectContentDir(), TEXT("/tmp/SomeProject/Content/"));
	EXPECT_EQ(FPaths::ProjectConfigDir(), TEXT("/tmp/SomeProject/Config/"));
	EXPECT_EQ(FPaths::ProjectSavedDir(), TEXT("/tmp/SomeProject/Saved/"));
	EXPECT_EQ(FPaths::ProjectLogDir(), TEXT("/tmp/SomeProject/Saved/Logs/"));
	EXPECT_EQ(FPaths::GeneratedConfigDir(), TEXT("/tmp/SomeProject/Saved/Config/"));
	// An empty folder is refused and the previous one stays in force.
	EXPECT_FALSE(FPaths::SetProjectDir(TEXT("")));
	EXPECT_EQ(FPaths::ProjectDir(), TEXT("/tmp/SomeProject/"));

	{
		// The override replaces the saved folder alone, and the generated config folder follows
		// it. Leaving the block must bring back the folder derived from the project.
		FScopedSavedDirOverride Elsewhere(TEXT("/tmp/elsewhere"));
		EXPECT_EQ(FPaths::ProjectSavedDir(), TEXT("/tmp/elsewhere/"));
		EXPECT_EQ(FPaths::GeneratedConfigDir(), TEXT("/tmp/elsewhere/Config/"));
		EXPECT_EQ(FPaths::GetProjectSavedDirOverride(), TEXT("/tmp/elsewhere/"));
	}
	EXPECT_EQ(FPaths::ProjectSavedDir(), TEXT("/tmp/SomeProject/Saved/"));

	const FString OriginalCommandLine(FCommandLine::Get());
	// The quotes keep the spaces in the value; without them it would end at "/tmp/From".
	FCommandLine::Set(TEXT("-nosound -ProjectDir=\"/tmp/From Command Line\" -log"));
	EXPECT_TRUE(FPaths::InitFromCommandLine());
	EXPECT_EQ(FPaths::ProjectDir(), TEXT("/tmp/From Command Line/"));
	// The command line and the project folder are separate state, so each is put back.
	FCommandLine::Set(*OriginalCommandLine);
	FPaths::SetProjectDir(OriginalProject);
}
