#include "HAL/IConsoleManager.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ConsoleIniTestPrivate
{
// A config cache of its own holding one ini file, installed as GConfig for the test.
class FScopedIni
{
public:
	explicit FScopedIni(const char* Text)
		: Path(FString(::testing::TempDir().c_str()) + FString::Printf(TEXT("ConsoleIniTest%d.ini"), int32(getpid())))
		, PreviousConfig(GConfig)
	{
		std::ofstream(std::string(*Path)) << Text;
		GConfig = &Config;
		EXPECT_TRUE(Config.LoadFile(Path));
	}

	~FScopedIni()
	{
		GConfig = PreviousConfig;
		std::remove(*Path);
	}

	FString Path;

private:
	FConfigCacheIni Config;
	FConfigCacheIni* PreviousConfig;
};
}

TEST(ConsoleIni, AppliesSectionWithItsPriority)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	TAutoConsoleVariable<int32> Quality(TEXT("test.Ini.Quality"), 1, TEXT(""));
	TAutoConsoleVariable<float> Gamma(TEXT("test.Ini.Gamma"), 2.2f, TEXT(""));
	TAutoConsoleVariable<int32> Pinned(TEXT("test.Ini.Pinned"), 0, TEXT(""));
	TAutoConsoleVariable<bool> Cheat(TEXT("test.Ini.Cheat"), false, TEXT(""), ECVF_Cheat);
	Pinned->Set(5, ECVF_SetByCode);

	ConsoleIniTestPrivate::FScopedIni Ini(
		"[ConsoleVariables]\n"
		"test.Ini.Quality=3\n"
		"TEST.INI.GAMMA=\"1.8\"\n"
		"test.Ini.Pinned=9\n"
		"test.Ini.Cheat=1\n"
		"test.Ini.Later=42\n"
		"[SystemSettings]\n"
		"test.Ini.Quality=oops\n");

	ApplyCVarSettingsFromIni(TEXT("ConsoleVariables"), *Ini.Path, ECVF_SetByConsoleVariablesIni);
	EXPECT_EQ(Quality.GetValueOnGameThread(), 3);
	EXPECT_FLOAT_EQ(Gamma.GetValueOnGameThread(), 1.8f);
	EXPECT_EQ(Pinned.GetValueOnGameThread(), 5);
	EXPECT_FALSE(Cheat.GetValueOnGameThread());
	EXPECT_STREQ(GetConsoleVariableSetByName(Quality->GetFlags()), "ConsoleVariablesIni");

	// A variable registered after the ini was applied starts from the ini's value.
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("test.Ini.Later")), nullptr);
	{
		TAutoConsoleVariable<int32> Later(TEXT("test.Ini.Later"), 0, TEXT(""));
		EXPECT_EQ(Later.GetValueOnGameThread(), 42);
		EXPECT_STREQ(GetConsoleVariableSetByName(Later->GetFlags()), "ConsoleVariablesIni");
	}

	// Cheats only with permission; a bad value is reported and the good one stays.
	ApplyCVarSettingsFromIni(TEXT("ConsoleVariables"), *Ini.Path, ECVF_SetByConsoleVariablesIni, true);
	EXPECT_TRUE(Cheat.GetValueOnGameThread());

	FScopedLogCapture Log;
	ApplyCVarSettingsFromIni(TEXT("SystemSettings"), *Ini.Path, ECVF_SetByConsoleVariablesIni);
	EXPECT_EQ(Quality.GetValueOnGameThread(), 3);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("'oops' is not an integer")));
	// Reported against the file and line it was read from.
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, *(Ini.Path + TEXT("(8): "))));
}
