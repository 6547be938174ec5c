#pragma once

// ULootInfo: the main HUD's list of what was just picked up; scripted scenes hide it.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "LootInfo.generated.h"

UCLASS(Blueprintable)
class ULootInfo : public UUserWidget
{
	GENERATED_BODY()

public:
	ULootInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
