// Developer settings read their values from their section of the game ini.

#include "ContentTestTypes.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

TEST(DeveloperSettings, DefaultObjectHoldsTheIniValues)
{
	// The config system is global and may already be set up by the time this test runs, so it is
	// initialised just when missing.
	if (!GConfig)
	{
		FConfigCacheIni::InitializeConfigSystem();
	}
	const FString IniPath = FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Config/ContentSettings.ini");
	ASSERT_TRUE(GConfig->LoadFile(IniPath));
	const FString SavedGameIni = GGameIni;
	GGameIni = IniPath;

	// The capture opens before GetDefault because the complaint about Gravity, checked below, is
	// logged while the values are read.
	FScopedLogCapture Log;
	const UTestContentSettings* Settings = GetDefault<UTestContentSettings>();
	// GGameIni names the file the settings read, so it points at the fixture just for the
	// GetDefault call. It is restored ahead of the ASSERT lines, which leave the test on failure
	// and would let the fixture path leak into later tests.
	GGameIni = SavedGameIni;
	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings->GetSectionName(), FName(TEXT("TestContentSettings")));
	EXPECT_EQ(Settings->GetCategoryName(), FName(TEXT("Game")));
	EXPECT_EQ(Settings->GetContainerName(), FName(TEXT("Project")));
	EXPECT_EQ(Settings->MaxEnemies, 24);
	EXPECT_EQ(Settings->StartMap, TEXT("/Game/Maps/Harbour"));
	ASSERT_EQ(Settings->Difficulties.Num(), 3);
	EXPECT_EQ(Settings->Difficulties[2], FName(TEXT("Brutal")));
	EXPECT_FLOAT_EQ(Settings->Gravity, -980.f) << "a bad value keeps the default";
	EXPECT_TRUE(Log.Contains(TEXT("Gravity")));
	EXPECT_EQ(NewObject<UTestContentSettings>()->MaxEnemies, 24) << "instances start from the loaded defaults";
}
