#pragma once

// ADevAICombatTactics: the dodge, grenade and rocket side of the AI-combat development map. After
// StartDelay it lists the aim targets of the map's enemies, gives the pawns tagged GrenadierTag the
// player as their forced target, which turns them aggressive (the grenades manager hears of their
// throws through the aggressive members), switches their throws on and looks them at it; at AimTime the player aims at the pawn tagged
// DodgerTag; at SalvoTime the pawn tagged MachineTag starts a counted rocket salvo, whose firing
// point comes FiringPointDelay seconds into the montage. It logs every change of a dodge's state
// and refusal, each dodge with its side and montage, every change of a grenade decision's refusal,
// each throw with the ally-safety test it passed, and the salvo's start, rockets and end.

#include "CoreMinimal.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "AI/AIGrenadeThrowControlComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevAICombatTactics.generated.h"

class ABaseAIController;
class APawn;
class ARifle;
class URocketsShootingComponent;

UCLASS()
class ADevAICombatTactics : public AActor
{
	GENERATED_BODY()

public:
	ADevAICombatTactics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName DodgerTag = TEXT("Dodger");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName GrenadierTag = TEXT("Grenadier");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName MachineTag = TEXT("RocketMachine");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float AimTime = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float SalvoTime = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float FiringPointDelay = 0.3f;

	UFUNCTION()
	void OnDodgeActivated(UDodgeComponent* DodgeComponent);

	UFUNCTION()
	void OnGrenadeThrown(UAIGrenadeThrowControlComponent* Component);

	UFUNCTION()
	void OnSalvoStarted();

	UFUNCTION()
	void OnSalvoStopped();

private:
	void Start();
	void ReportAimTargets() const;
	void ReportDodges();
	void ReportGrenades();
	void OnRocketShot();
	void ReportRocketsUpTo(int32 Fired);
	float Now() const;

	struct FDodger
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<UDodgeComponent> Dodge;
		EDodgeState LastState = EDodgeState::Inactive;
		EDodgeFailReason LastReason = EDodgeFailReason::NotDefined;
	};
	struct FGrenadier
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<ABaseAIController> Controller;
		TWeakObjectPtr<UAIGrenadeThrowControlComponent> Throws;
		EAIGrenadeThrowFailReason LastReason = EAIGrenadeThrowFailReason::NotDefined;
		bool bReported = false;
	};
	TArray<FDodger> Dodgers;
	TArray<FGrenadier> Grenadiers;
	TWeakObjectPtr<APawn> Player;
	TWeakObjectPtr<APawn> Machine;
	TWeakObjectPtr<URocketsShootingComponent> Rockets;
	TWeakObjectPtr<ARifle> RocketsRifle;
	FDelegateHandle RocketShotHandle;
	bool bStarted = false;
	bool bAimed = false;
	bool bSalvoStarted = false;
	bool bFiringPointReached = false;
	float Elapsed = 0.f;
	float SalvoStartTime = 0.f;
	int32 RocketsFired = 0;
	bool bSalvoRunning = false;
};
