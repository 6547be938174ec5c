#pragma once

// AMyGameStateBase: the game-state base of every map. It owns the save creator, carries the
// project version the saves are stamped with and marks the world torn down when its levels go.

#include "CoreMinimal.h"
#include "GameFramework/GameStateBase.h"
#include "Delegates/IDelegateInstance.h"
#include "Save/SaveLoadObjectInterface.h"

#include "MyGameStateBase.generated.h"

class ULevel;
class UWorld;
class USaveCreatorComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPatchVersionChanged, const FString&, PatchVersion);

UCLASS(Config = Game, Blueprintable)
class AMyGameStateBase : public AGameStateBase, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AMyGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~AMyGameStateBase() override;

	// The engine reports a removed level; a null level means the whole world is going away.
	UFUNCTION()
	void SetWorldInvalid(ULevel* Level, UWorld* World);

	// Prints the current level and the configured project version on screen.
	UFUNCTION(Exec)
	void Whois();

	// The version the save files carry, read from the configuration at construction.
	const FString& GetProjectVersion() const { return ProjectVersion; }

	// ProjectVersion of the game configuration ("" when missing).
	static FString ReadProjectVersion();

	// A save of SavedVersion was loaded into this version: announces every known patch version
	// from SavedVersion on, up to (not including) the current one.
	void ApplyPatchVersions(const FString& SavedVersion);

	UPROPERTY(BlueprintAssignable, Category = "Version")
	FOnPatchVersionChanged OnPatchVersionChanged;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Save")
	TObjectPtr<USaveCreatorComponent> SaveCreator;

	// Player-start tag of the last checkpoint.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	FName CheckpointTag;

	// This map is entered by loading a save (set before travel).
	UPROPERTY(BlueprintReadWrite, Category = "Save")
	bool bLoadSavedGame = false;

	UPROPERTY(BlueprintReadWrite, Category = "Version")
	TArray<FString> PatchVersions;

protected:
	FString ProjectVersion;

private:
	FDelegateHandle LevelRemovedHandle;
};
