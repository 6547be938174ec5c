/*
 * Runs one trimmed console line past each handler in turn until one accepts it, and reports it to
 * Ar when none does.
 */
#include "UObject/ConsoleExec.h"

#include "HAL/IConsoleManager.h"
#include "Misc/SelfRegisteringExec.h"
#include "UObject/Object.h"

bool ExecuteConsoleCommand(const TCHAR* Cmd, FOutputDevice& Ar, UWorld* World, const TArray<UObject*>& ExecObjects)
{
	const FString Line = FString(Cmd ? Cmd : TEXT("")).TrimStartAndEnd();
	if (Line.IsEmpty())
	{
		// Null, empty or blank input ends here, without the unknown-command report.
		return false;
	}
	for (UObject* Object : ExecObjects)
	{
		if (IsValid(Object) && Object->CallFunctionByNameWithArguments(*Line, Ar, nullptr))
		{
			return true;
		}
	}
	if (IConsoleManager::Get().ProcessUserConsoleInput(*Line, Ar, World) || FSelfRegisteringExec::StaticExec(World, *Line, Ar))
	{
		return true;
	}
	IConsoleManager::ReportUnknownCommand(*Line, Ar);
	return false;
}
