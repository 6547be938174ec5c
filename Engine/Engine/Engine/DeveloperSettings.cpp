/*
 * Gives a settings class its container, category and section names, using the protected overrides
 * first and falling back on the class's own reflection data.
 */
#include "Engine/DeveloperSettings.h"

FName UDeveloperSettings::GetContainerName() const
{
	static const FName ProjectName(TEXT("Project"));
	return ProjectName;
}

FName UDeveloperSettings::GetCategoryName() const
{
	if (!CategoryName.IsNone())
	{
		return CategoryName;
	}
	static const FName EngineCategory(TEXT("Engine"));
	static const FName GameCategory(TEXT("Game"));
	static const FName GeneralCategory(TEXT("General"));
	const FName ConfigName = GetClass()->ClassConfigName;
	if (ConfigName == EngineCategory)
	{
		return EngineCategory;
	}
	if (ConfigName == GameCategory)
	{
		return GameCategory;
	}
	return GeneralCategory;
}

FName UDeveloperSettings::GetSectionName() const
{
	// Reflected names drop the C++ prefix, so a class UMySettings is listed as "MySettings".
	return SectionName.IsNone() ? GetClass()->GetFName() : SectionName;
}
