#pragma once

// UMyCheatManager: the game's developer console commands, installed by the player controller.
// Commands report problems only as client messages of the player controller.

#include "CoreMinimal.h"
#include "Core/Framework/GameStateTypes.h"
#include "GameFramework/CheatManager.h"
#include "GameplayEffect.h"
#include "Templates/SubclassOf.h"

#include "MyCheatManager.generated.h"

class AActor;
class AMyGameMode;
class AMyGameState;

UCLASS(Within = PlayerController)
class UMyCheatManager : public UCheatManager
{
	GENERATED_BODY()

public:
	UMyCheatManager();

	// What Ammo gives (not in a packaged game).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cheats")
	TArray<FBackpackItemTypeAndAmount> AmmoItemList;

	// What UnlockAllSkills applies to the player (not in a packaged game).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cheats")
	TSubclassOf<UGameplayEffect> UnlockAllSkillsEffectClass;

	UFUNCTION(BlueprintImplementableEvent, Category = "Cheats")
	void OpenDialogueEditor(AActor* DialogueActor);

	// ---- Debug camera: the HUD goes away with the player's view and comes back with it ----

	void EnableDebugCamera() override;
	void DisableDebugCamera() override;

	// ---- Commands ----

	UFUNCTION(Exec)
	void Add(int32 Amount, const FString& Item);
	UFUNCTION(Exec)
	void AddApprovalRatingPoints(const FString& NPC, int32 Points);
	UFUNCTION(Exec)
	void AddLocation(const FString& Location);
	UFUNCTION(Exec)
	void AddSkillPoints(int32 Points);
	UFUNCTION(Exec)
	void AddWeapon(const FString& Item);
	UFUNCTION(Exec)
	void Ammo();
	UFUNCTION(Exec)
	void BoostDamageForCurrentWeapon(float Multiplier);
	UFUNCTION(Exec)
	void Chip(const FString& Config);
	UFUNCTION(Exec)
	void DebugAimAssist();
	UFUNCTION(Exec)
	void DebugSaveGameAssets();
	UFUNCTION(Exec)
	void DebugWindow(bool bEnabled);
	UFUNCTION(Exec)
	void Dialogue();
	UFUNCTION(Exec)
	void DialogueDistancesDebug();
	UFUNCTION(Exec)
	void DialogueStateDebug();
	UFUNCTION(Exec)
	void Edit();
	UFUNCTION(Exec)
	void Exp(int32 Amount);
	UFUNCTION(Exec)
	void ForceGarbageCollection();
	UFUNCTION(Exec)
	void HideHud();
	UFUNCTION(Exec)
	void Invisibility();
	// Runs the lines of a text file of the saved-data folder as console commands.
	UFUNCTION(Exec)
	void LoadFile(const FString& FileName);
	UFUNCTION(Exec)
	void LockLocation(const FString& Location);
	UFUNCTION(Exec)
	void Message(const FString& Message);
	UFUNCTION(Exec)
	void Money(int32 Amount);
	UFUNCTION(Exec)
	void RemoveAllLocations();
	UFUNCTION(Exec)
	void RemoveLocation(const FString& Location);
	UFUNCTION(Exec)
	void ResetSkills();
	UFUNCTION(Exec)
	void ScreenshotMode();
	UFUNCTION(Exec)
	void ShowAllEnemies();
	UFUNCTION(Exec)
	void ShowApprovalRatings();
	UFUNCTION(Exec)
	void ShowCrowdAgentDebug(const FString& AgentName, bool bEnable);
	UFUNCTION(Exec)
	void ShowCrowdAllDebug(bool bEnable);
	UFUNCTION(Exec)
	void ShowCrowdGroupDebug(const FString& GroupName, bool bEnable);
	UFUNCTION(Exec)
	void ShowObjectiveTargetDebug(bool bEnable);
	UFUNCTION(Exec)
	void Spawn(const FString& Alias);
	UFUNCTION(Exec)
	void ToggleMovementTickOptimization();
	UFUNCTION(Exec)
	void TurnOffAimAssist();
	UFUNCTION(Exec)
	void TurnOnAimAssist();
	UFUNCTION(Exec)
	void UnlockAll();
	UFUNCTION(Exec)
	void UnlockAllLocations();
	UFUNCTION(Exec)
	void UnlockAllSkills();
	UFUNCTION(Exec)
	void UnlockLocation(const FString& Location);
	UFUNCTION(Exec)
	void WalkSpeed(float Speed);

	// The largest file LoadFile reads.
	static constexpr int64 MaxLoadFileBytes = 64 * 1024;

private:
	// Null for the class default object and in a world without the game's state or mode.
	AMyGameState* GetGameStateForCheats() const;
	AMyGameMode* GetGameModeForCheats() const;
	// The game state's actor for a console name; null (with the not-found message when bReport)
	// when it names nothing.
	AActor* ResolveAlias(const FString& Alias, bool bReport) const;
	void ReportUnknownAlias(const FString& Alias) const;
	void ClientMessage(const FString& Text) const;
	// Every dialogue component's distances (or state) debug flag, set to the opposite of the
	// first one's.
	void ToggleDialogueDebugFlag(bool bDistances) const;
};
