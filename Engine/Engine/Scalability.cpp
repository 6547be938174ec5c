/*
 * Turns a CPU and a GPU performance index into quality levels by means of lines in the scalability
 * ini. LevelFromThresholds reads a group's line, and ApplyGroup writes the result over the default
 * in FQualityLevels only when that line was usable. Resolution quality takes one step more: its
 * level picks an entry from a second list of values. No state is kept between calls, so the lines
 * are looked up again each time.
 */
#include "Scalability.h"

#include "Misc/ConfigCacheIni.h"

DEFINE_LOG_CATEGORY_STATIC(LogScalability, Log, All);

namespace ScalabilityPrivate
{
const TCHAR* const Section = TEXT("ScalabilitySettings");

// The level a threshold line gives for the indices, or INDEX_NONE without a usable line.
int32 LevelFromThresholds(const TCHAR* Group, float CPUPerfIndex, float GPUPerfIndex)
{
	FString Line;
	if (!GConfig || !GConfig->GetString(Section, *(FString(TEXT("PerfIndexThresholds_")) + Group), Line, GScalabilityIni))
	{
		return INDEX_NONE;
	}
	TArray<FString> Words;
	Line.TrimQuotes().ParseIntoArray(Words, TEXT(" "));
	// One word alone could only be the index type, which leaves no threshold to compare with.
	if (Words.Num() < 2)
	{
		UE_LOG(LogScalability, Warning, TEXT("PerfIndexThresholds_%s needs an index type and thresholds: '%s'"), Group, *Line);
		return INDEX_NONE;
	}
	float Index;
	if (Words[0].Equals(TEXT("CPU"), ESearchCase::IgnoreCase))
	{
		Index = CPUPerfIndex;
	}
	else if (Words[0].Equals(TEXT("GPU"), ESearchCase::IgnoreCase))
	{
		Index = GPUPerfIndex;
	}
	else if (Words[0].Equals(TEXT("Min"), ESearchCase::IgnoreCase))
	{
		Index = FMath::Min(CPUPerfIndex, GPUPerfIndex);
	}
	else if (Words[0].Equals(TEXT("Max"), ESearchCase::IgnoreCase))
	{
		Index = FMath::Max(CPUPerfIndex, GPUPerfIndex);
	}
	else
	{
		UE_LOG(LogScalability, Warning, TEXT("PerfIndexThresholds_%s: unknown index type '%s'"), Group, *Words[0]);
		return INDEX_NONE;
	}
	int32 Level = 0;
	// The level is the position of the last threshold met: with "GPU 18 42 115" and a GPU index of
	// 60, words 1 and 2 are met and word 3 is not, so the level is 2. An index below them all
	// leaves 0.
	for (int32 Word = 1; Word < Words.Num(); ++Word)
	{
		if (Index >= FCString::Atof(*Words[Word]))
		{
			Level = Word;
		}
	}
	// A line with more thresholds than there are levels must not give a level past the top one.
	return FMath::Min(Level, UGameUserSettings::MaxQualityLevel);
}

void ApplyGroup(int32& Level, const TCHAR* Group, float CPUPerfIndex, float GPUPerfIndex)
{
	const int32 Found = LevelFromThresholds(Group, CPUPerfIndex, GPUPerfIndex);
	if (Found != INDEX_NONE)
	{
		Level = Found;
	}
}
}

FQualityLevels Scalability::ComputeQualityLevelsFromPerfIndex(float CPUPerfIndex, float GPUPerfIndex)
{
	using namespace ScalabilityPrivate;
	FQualityLevels Levels;
	ApplyGroup(Levels.ViewDistanceQuality, TEXT("ViewDistance"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.AntiAliasingQuality, TEXT("AntiAliasing"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.ShadowQuality, TEXT("Shadow"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.GlobalIlluminationQuality, TEXT("GlobalIllumination"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.ReflectionQuality, TEXT("Reflection"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.PostProcessQuality, TEXT("PostProcess"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.TextureQuality, TEXT("Texture"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.EffectsQuality, TEXT("Effects"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.FoliageQuality, TEXT("Foliage"), CPUPerfIndex, GPUPerfIndex);
	ApplyGroup(Levels.ShadingQuality, TEXT("Shading"), CPUPerfIndex, GPUPerfIndex);

	FString ValuesLine;
	TArray<FString> Values;
	if (GConfig && GConfig->GetString(Section, TEXT("PerfIndexValues_ResolutionQuality"), ValuesLine, GScalabilityIni))
	{
		ValuesLine.TrimQuotes().ParseIntoArray(Values, TEXT(" "));
	}
	if (Values.Num() == 0)
	{
		Levels.ResolutionQuality = 100.0f;
	}
	else
	{
		// Without a usable threshold line, INDEX_NONE is raised to 0 so that it can index the
		// list.
		const int32 Level = FMath::Max(LevelFromThresholds(TEXT("ResolutionQuality"), CPUPerfIndex, GPUPerfIndex), 0);
		// A short list serves the higher levels with its last entry: level 3 with two values reads
		// index 1.
		Levels.ResolutionQuality = FCString::Atof(*Values[FMath::Min(Level, Values.Num() - 1)]);
	}
	return Levels;
}
