#pragma once

// ADevRobotRange: the level script and the log of the robot development map. It hands the robot
// its route one point at a time through the blackboard's "AlertLocation" and logs its speed as it
// nears each point; once the route is walked it sets off a grenade at the robot's feet, which
// fells it, and when the robot stands again a heavier one, which cripples it. Every hit with the
// chain of damage, every faint, rise and cripple is logged.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "DevRobotRange.generated.h"

class AGrenade;
class AOblivaxAICharacter;
class APawn;

UCLASS()
class ADevRobotRange : public AActor
{
	GENERATED_BODY()

public:
	ADevRobotRange(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AOblivaxAICharacter> Robot;

	// The points the robot walks to, in order, once.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<FVector> Route;

	// A point counts as reached this near (flat distance).
	UPROPERTY(EditAnywhere, Category = "Dev")
	float ArriveDistance = 70.f;

	// The robot's speed is logged as it first comes this near each point.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<float> SpeedReportDistances = {400.f, 200.f, 100.f};

	// Set off at the robot's feet after the route, and after it has risen.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TSubclassOf<AGrenade> FirstGrenadeClass;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TSubclassOf<AGrenade> SecondGrenadeClass;

	// Seconds from the rise to the second grenade.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float SecondGrenadeDelay = 1.f;

	UFUNCTION()
	void OnRobotDamaged(const FDamageInfo& DamageInfo);
	UFUNCTION()
	void OnRobotFainted(APawn* Pawn);
	UFUNCTION()
	void OnRobotAriseStart();
	UFUNCTION()
	void OnRobotArise();
	UFUNCTION()
	void OnRobotBecomeZombie();
	UFUNCTION()
	void OnRobotBecomeCrawler();

private:
	void HeadForPoint(int32 Index);
	void ThrowGrenade(TSubclassOf<AGrenade> GrenadeClass);
	float GetSeconds() const;

	int32 PointIndex = INDEX_NONE;
	// How many of SpeedReportDistances the robot has passed for the current point.
	int32 ReportsDone = 0;
	int32 GrenadesThrown = 0;
	FTimerHandle GrenadeTimer;
};
