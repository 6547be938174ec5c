// A scoped change to process-wide state for tests, put back when the scope ends, so one test
// never leaves an ini behind for the next.
#pragma once

#include "CoreMinimal.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

// A layered ini of its own for the length of a scope: Default<Base>.ini in the Config folder of a
// temporary project and, when given, the saved layer in its Saved folder, loaded into GConfig as
// the project's own are (the project folder is only borrowed while loading). GetName() is the
// name the ini goes by, as GEngineIni is for the project's; the ini is forgotten at the end.
class FScopedLayeredIni
{
public:
	FScopedLayeredIni(const TCHAR* BaseName, const FString& DefaultText, const FString& SavedText = FString())
	{
		static std::atomic<int32> Counter{0};
		Folder = std::filesystem::temp_directory_path() / ("CsLayeredIni_" + std::to_string(::getpid()) + "_" + std::to_string(Counter++));
		std::filesystem::create_directories(Folder / "Config");
		std::filesystem::create_directories(Folder / "Saved" / "Config" / TCHAR_TO_UTF8(FConfigCacheIni::GetIniPlatformName()));
		const FString ProjectFolder = FString(Folder.string().c_str()) + TEXT("/");
		DefaultPath = ProjectFolder + TEXT("Config/Default") + BaseName + TEXT(".ini");
		SavedPath = ProjectFolder + TEXT("Saved/Config/") + FConfigCacheIni::GetIniPlatformName() + TEXT("/") + BaseName + TEXT(".ini");
		bWritten = FFileHelper::SaveStringToFile(DefaultText, *DefaultPath) && (SavedText.IsEmpty() || FFileHelper::SaveStringToFile(SavedText, *SavedPath));

		const FString PreviousProjectDir = FPaths::ProjectDir();
		const FString PreviousSavedDir = FPaths::GetProjectSavedDirOverride();
		FPaths::SetProjectDir(ProjectFolder);
		FPaths::SetProjectSavedDirOverride(ProjectFolder + TEXT("Saved/"));
		bLoaded = GConfig && FConfigCacheIni::LoadGlobalIniFile(Name, BaseName);
		FPaths::SetProjectDir(PreviousProjectDir);
		FPaths::SetProjectSavedDirOverride(PreviousSavedDir);
	}

	~FScopedLayeredIni()
	{
		if (bLoaded && GConfig)
		{
			GConfig->Remove(Name);
		}
		std::error_code Ignored;
		std::filesystem::remove_all(Folder, Ignored);
	}

	FScopedLayeredIni(const FScopedLayeredIni&) = delete;
	FScopedLayeredIni& operator=(const FScopedLayeredIni&) = delete;

	bool IsValid() const { return bWritten && bLoaded; }
	const FString& GetName() const { return Name; }
	const FString& GetDefaultPath() const { return DefaultPath; }
	const FString& GetSavedPath() const { return SavedPath; }

private:
	std::filesystem::path Folder;
	FString DefaultPath;
	FString SavedPath;
	FString Name;
	bool bWritten = false;
	bool bLoaded = false;
};
