/*
 * Hands the blueprint a fixed build label and this file's own compile stamp, after the base class
 * has initialised.
 */
#include "Debug/DebugWindowUserWidget.h"

bool UDebugWindowUserWidget::Initialize()
{
	const bool bInitialized = Super::Initialize();
	SetBuildType(FName(TEXT("Build: Unknown")));
	SetCompileDate(GetCompileDate(), GetCompileTime());
	return bInitialized;
}

FName UDebugWindowUserWidget::GetCompileDate()
{
	return FName(TEXT(__DATE__));
}

FName UDebugWindowUserWidget::GetCompileTime()
{
	return FName(TEXT(__TIME__));
}
