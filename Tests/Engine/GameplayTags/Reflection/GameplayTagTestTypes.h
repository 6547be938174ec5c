/*
 * Declares three native tags and three reflected classes that hold tags singly, in containers, in
 * an array and as map keys. The data asset's properties are editable, the settings object's come
 * from config, and the save object's carry the SaveGame flag. The classes hold data only, so a
 * test fills or loads an object and compares its fields.
 */
#pragma once

// Objects with tag properties, for the text, content, config and save tests.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "GameFramework/SaveGame.h"
#include "GameplayTagContainer.h"
#include "NativeGameplayTags.h"

#include "GameplayTagTestTypes.generated.h"

UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Refl_Weapon_Rifle)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Refl_Weapon_Pistol)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Refl_State_Aiming_Scoped)

UCLASS()
class UTagTestData : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	FGameplayTag Tag;
	UPROPERTY(EditAnywhere)
	FGameplayTag StructTag;
	UPROPERTY(EditAnywhere)
	FGameplayTag MissingTag;
	UPROPERTY(EditAnywhere)
	FGameplayTagContainer Tags;
	UPROPERTY(EditAnywhere)
	FGameplayTagContainer ListedTags;
	UPROPERTY(EditAnywhere)
	FGameplayTagContainer BadTags;
	UPROPERTY(EditAnywhere)
	TArray<FGameplayTag> TagList;
	UPROPERTY(EditAnywhere)
	int32 Count = 0;
};

// Config = Game names the ini family that the properties marked Config are read from.
UCLASS(Config = Game)
class UTagTestSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	FGameplayTag DefaultTag;
	UPROPERTY(Config)
	FGameplayTag BareTag;
	UPROPERTY(Config)
	FGameplayTag UnknownTag;
	UPROPERTY(Config)
	FGameplayTagContainer DefaultTags;
};

UCLASS()
class UTagTestSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	FGameplayTagContainer OwnedTags;
	UPROPERTY(SaveGame)
	FGameplayTag LastTag;
	UPROPERTY(SaveGame)
	FGameplayTag RenamedTag;
	// The tag is the key here, so a loaded map holds one count for each distinct tag.
	UPROPERTY(SaveGame)
	TMap<FGameplayTag, int32> TagCounts;
};
