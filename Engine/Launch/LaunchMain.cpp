// The headless game program: brings up the runtime, reports what it loaded, runs the console
// commands it was given, and shuts down cleanly.
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "HAL/ThreadManager.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/ConsoleExec.h"

#include <cstdio>

namespace LaunchMain
{
// Console replies go to standard output, one line each.
class FStdoutDevice : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		std::printf("%s\n", V);
	}
};

// Command line, paths, config, threads and console variables from ini, in the engine's start-up order.
bool PreInitCore(int32 ArgC, TCHAR** ArgV)
{
	SetGameThreadId();
	FCommandLine::Set(*FCommandLine::BuildFromArgV(nullptr, ArgC, ArgV, nullptr));
	FString ProjectDirArg;
	if (FParse::Value(FCommandLine::Get(), TEXT("-ProjectDir="), ProjectDirArg) && !FPaths::InitFromCommandLine())
	{
		return false;
	}
	FConfigCacheIni::InitializeConfigSystem();
	FQueuedThreadPool::InitializeGlobalPool();
	ApplyCVarSettingsFromIni(TEXT("SystemSettings"), *GEngineIni, ECVF_SetBySystemSettingsIni);
	ApplyCVarSettingsFromIni(TEXT("ConsoleVariables"), *GEngineIni, ECVF_SetByConsoleVariablesIni);
	InitCoreUObject();
	return true;
}

void ReportLoaded()
{
	std::printf("CorvaneSablewick\n");
	std::printf("  project: %s\n", *FPaths::ProjectDir());
	for (const FString* Ini : { &GEngineIni, &GGameIni, &GInputIni, &GGameUserSettingsIni })
	{
		TArray<FString> Sections;
		GConfig->GetSectionNames(*Ini, Sections);
		std::printf("  config %s: %d sections\n", *FPaths::GetBaseFilename(*Ini), Sections.Num());
	}

	int32 NumClasses = 0;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		++NumClasses;
	}
	int32 NumStructs = 0;
	for (TObjectIterator<UScriptStruct> It; It; ++It)
	{
		++NumStructs;
	}
	int32 NumEnums = 0;
	for (TObjectIterator<UEnum> It; It; ++It)
	{
		++NumEnums;
	}
	std::printf("  reflection: %d classes, %d structs, %d enums\n", NumClasses, NumStructs, NumEnums);

	int32 NumVariables = 0;
	int32 NumCommands = 0;
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith(FConsoleObjectVisitor::CreateLambda(
		[&](const TCHAR*, IConsoleObject* Object)
		{
			(Object->AsVariable() ? NumVariables : NumCommands)++;
		}));
	std::printf("  console: %d variables, %d commands\n", NumVariables, NumCommands);
	std::printf("  thread pool: %d threads\n", GThreadPool ? GThreadPool->GetNumThreads() : 0);
}

// -ExecCmds="a;b" runs each command through the console, as typed.
void RunExecCmds()
{
	FString Commands;
	if (!FParse::Value(FCommandLine::Get(), TEXT("ExecCmds="), Commands, false))
	{
		return;
	}
	TArray<FString> Lines;
	Commands.ParseIntoArray(Lines, TEXT(";"));
	FStdoutDevice Out;
	for (const FString& Line : Lines)
	{
		const FString Command = Line.TrimStartAndEnd();
		std::printf("> %s\n", *Command);
		ExecuteConsoleCommand(*Command, Out, nullptr, {});
	}
}
}

int main(int ArgC, char** ArgV)
{
	if (!LaunchMain::PreInitCore(ArgC, ArgV))
	{
		std::fprintf(stderr, "CorvaneSablewick: bad project folder on the command line\n");
		return 1;
	}
	LaunchMain::ReportLoaded();
	LaunchMain::RunExecCmds();
	GConfig->Flush();
	CollectGarbage(RF_NoFlags);
	FQueuedThreadPool::ShutdownGlobalPool();
	return 0;
}
