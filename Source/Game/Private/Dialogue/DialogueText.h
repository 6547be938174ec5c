#pragma once

// FDialogueText: one subtitle as the HUD shows it.

#include "CoreMinimal.h"
#include "Math/Color.h"

#include "DialogueText.generated.h"

USTRUCT(BlueprintType)
struct FDialogueText
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	int32 Priority = -1;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FText Text;

	// The speaker's display name.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FText Speaker;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FColor Color = FColor(0, 0, 0, 0);

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bIsPlayer = false;

	// Seconds; -1 shows the line until it is taken down.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float DisplayTime = -1.f;
};
