#pragma once

// FArticyCharacterMappingsRow: a story character as the game shows it, keyed by the character id
// the story's lines use.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Math/Color.h"
#include "UObject/SoftObjectPtr.h"
#include "VoiceGeneratorVoiceSelection.h"

#include "ArticyCharacterMappingsRow.generated.h"

class UTexture2D;

USTRUCT(BlueprintType)
struct FArticyCharacterMappingsRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	int32 UniqueId = -1;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FText CharacterName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FLinearColor CharacterColor = FLinearColor::White;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FVoiceGeneratorVoiceSelection VoiceGeneratorCharacter;

	// A person in the world rather than a voice over the radio.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	bool bIsCharacter = false;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FText Rank;

	// The portrait radio lines show.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	TSoftObjectPtr<UTexture2D> RadioImageSoftPtr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	bool bUseCustomNameForRadioOnly = false;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FText CustomNameForRadioOnly;

	// The name radio lines show.
	const FText& GetRadioDisplayName() const { return bUseCustomNameForRadioOnly ? CustomNameForRadioOnly : CharacterName; }
};

// Points at the main character-mappings row of a character.
USTRUCT(BlueprintType)
struct FArticyCharacterMappingsReferenceRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FName MainDataTableRowName;
};

// The generated voice a character speaks with.
USTRUCT(BlueprintType)
struct FCharacterGameplaySettings : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Story")
	FVoiceGeneratorVoiceSelection Speaker;
};
