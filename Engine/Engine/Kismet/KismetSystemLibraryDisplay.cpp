/*
 * Builds the list of fullscreen resolutions from an array in the engine ini, free of duplicates
 * and sorted by width, then height. Entries that don't parse or have a side of zero or less are
 * logged and skipped.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Misc/ConfigCacheIni.h"

DEFINE_LOG_CATEGORY_STATIC(LogDisplay, Log, All);

bool UKismetSystemLibrary::GetSupportedFullscreenResolutions(TArray<FIntPoint>& Resolutions)
{
	Resolutions.Reset();
	TArray<FString> Entries;
	if (GConfig)
	{
		GConfig->GetArray(TEXT("Display"), TEXT("SupportedFullscreenResolutions"), Entries, GEngineIni);
	}
	for (const FString& Entry : Entries)
	{
		FIntPoint Resolution;
		if (!Resolution.InitFromString(Entry) || Resolution.X <= 0 || Resolution.Y <= 0)
		{
			UE_LOG(LogDisplay, Warning, TEXT("[Display] SupportedFullscreenResolutions: '%s' is not a resolution"), *Entry);
			continue;
		}
		Resolutions.AddUnique(Resolution);
	}
	Resolutions.Sort([](const FIntPoint& A, const FIntPoint& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
	// An empty list, as when GConfig is null, gives false.
	return Resolutions.Num() > 0;
}
