/*
 * Leads one robot through a fixed sequence, driven partly by Tick and partly by the robot's health
 * events. Tick follows PointIndex along the route: INDEX_NONE before the start, a valid index
 * while walking, and Route.Num() once done, when it sets off the first grenade. From there the
 * events take over: a faint stops the robot and its tree, and the rise resumes the tree and times
 * the second grenade. GrenadesThrown tells OnRobotArise which stage the sequence has reached.
 */
#include "Dev/DevRobotRange.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Engine/World.h"
#include "Enemies/OblivaxAICharacter.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TimerManager.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Weapons/Projectiles/Grenade.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevRobot, Log, All);

namespace DevRobotRangePrivate
{
const FName RouteKey(TEXT("AlertLocation"));
const FString FaintReason(TEXT("Faint"));

const TCHAR* StateName(EOblivaxState State)
{
	switch (State)
	{
	case EOblivaxState::ZOMBIE:
		return TEXT("zombie");
	case EOblivaxState::CRAWLER:
		return TEXT("crawler");
	default:
		return TEXT("normal");
	}
}

ABaseAIController* GetController(const AOblivaxAICharacter* Robot)
{
	return Robot != nullptr ? Cast<ABaseAIController>(Robot->GetController()) : nullptr;
}
}

ADevRobotRange::ADevRobotRange(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevRobotRange::BeginPlay()
{
	Super::BeginPlay();
	UOblivaxHealthComponent* Health = Robot != nullptr ? Robot->HealthComponent.Get() : nullptr;
	if (Health == nullptr)
	{
		UE_LOG(LogDevRobot, Warning, TEXT("The robot range has no robot"));
		return;
	}
	Health->OnDamageReceived.AddUniqueDynamic(this, &ADevRobotRange::OnRobotDamaged);
	Health->OnFainted.AddUniqueDynamic(this, &ADevRobotRange::OnRobotFainted);
	Health->OnAriseStart.AddUniqueDynamic(this, &ADevRobotRange::OnRobotAriseStart);
	Health->OnArise.AddUniqueDynamic(this, &ADevRobotRange::OnRobotArise);
	Health->OnBecomeZombie.AddUniqueDynamic(this, &ADevRobotRange::OnRobotBecomeZombie);
	Health->OnBecomeCrawler.AddUniqueDynamic(this, &ADevRobotRange::OnRobotBecomeCrawler);
}

void ADevRobotRange::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(GrenadeTimer);
	}
	Super::EndPlay(EndPlayReason);
}

float ADevRobotRange::GetSeconds() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? float(World->GetTimeSeconds()) : 0.f;
}

void ADevRobotRange::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	ABaseAIController* Controller = DevRobotRangePrivate::GetController(Robot);
	// Nothing advances until the robot has a controller with a blackboard, which HeadForPoint
	// relies on. While it is fainted the route is frozen as well, so a lying robot cannot be
	// counted as reaching a point.
	if (Controller == nullptr || Controller->GetBlackboardComponent() == nullptr || Robot->HealthComponent->IsFainted())
	{
		return;
	}
	if (PointIndex == INDEX_NONE)
	{
		if (Route.Num() > 0)
		{
			HeadForPoint(0);
		}
		return;
	}
	// True after the last point: a route of 3 leaves PointIndex at 3, so the first grenade is not
	// set off again every frame.
	if (!Route.IsValidIndex(PointIndex))
	{
		return;
	}
	const double Distance = FVector::Dist2D(Robot->GetActorLocation(), Route[PointIndex]);
	// A loop, since one frame can cross several distances: from 450 to 180 with the defaults logs
	// both 400 and 200 and leaves ReportsDone at 2. The distances must run from far to near,
	// because a small one placed first holds back those after it.
	while (SpeedReportDistances.IsValidIndex(ReportsDone) && Distance < SpeedReportDistances[ReportsDone])
	{
		UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot %.0f from point %d at speed %.1f (running speed %.1f)"), GetSeconds(), Distance, PointIndex,
			Robot->GetVelocity().Size2D(), Robot->GetCharacterMovement()->GetMaxSpeed());
		++ReportsDone;
	}
	// Tested after the reports, so a robot arriving within 70 has already logged the default 100
	// line for this point.
	if (Distance > ArriveDistance)
	{
		return;
	}
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot reached point %d"), GetSeconds(), PointIndex);
	if (PointIndex + 1 < Route.Num())
	{
		HeadForPoint(PointIndex + 1);
		return;
	}
	PointIndex = Route.Num();
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: route walked"), GetSeconds());
	ThrowGrenade(FirstGrenadeClass);
}

// Index must be valid in Route and the controller and blackboard present; Tick checks these before
// calling. The robot is steered only by the blackboard value, with no move request made here.
void ADevRobotRange::HeadForPoint(int32 Index)
{
	PointIndex = Index;
	// Each point gets its own full set of speed reports.
	ReportsDone = 0;
	ABaseAIController* Controller = DevRobotRangePrivate::GetController(Robot);
	Controller->GetBlackboardComponent()->SetValueAsVector(DevRobotRangePrivate::RouteKey, Route[Index]);
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot heads for point %d at (%.0f, %.0f)"), GetSeconds(), Index, Route[Index].X, Route[Index].Y);
}

void ADevRobotRange::ThrowGrenade(TSubclassOf<AGrenade> GrenadeClass)
{
	UWorld* World = GetWorld();
	if (World == nullptr || GrenadeClass == nullptr || Robot == nullptr)
	{
		return;
	}
	FActorSpawnParameters Params;
	// The spot is right beside the robot, where an overlap could otherwise shift or refuse the
	// spawn.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// The player's grenade, as if thrown from the range.
	const APlayerController* Player = World->GetFirstPlayerController();
	Params.Instigator = Player != nullptr ? Player->GetPawn() : nullptr;
	// The offset is along the world's axes, not the robot's facing: 40 along X and 60 below the
	// actor's location.
	const FVector Feet = Robot->GetActorLocation() + FVector(40.0, 0.0, -60.0);
	AGrenade* Grenade = World->SpawnActor<AGrenade>(GrenadeClass, Feet, FRotator::ZeroRotator, Params);
	// Counted even if the spawn gives nothing, but not when the class is unset, as that returns
	// above.
	++GrenadesThrown;
	if (Grenade != nullptr)
	{
		// Laid, not thrown: it goes off where it lies.
		Grenade->ProjectileMovementComponent->Deactivate();
	}
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: grenade %d (%s) lands at the robot's feet"), GetSeconds(), GrenadesThrown, Grenade != nullptr ? *Grenade->GetName() : TEXT("none"));
}

void ADevRobotRange::OnRobotDamaged(const FDamageInfo& DamageInfo)
{
	const UOblivaxHealthComponent* Health = Robot->HealthComponent;
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot takes %.0f damage: health %.0f, chain %.0f, %s"), GetSeconds(), DamageInfo.Damage, Health->Health,
		Health->ChainDamageCounter, DevRobotRangePrivate::StateName(Health->OblivaxState));
}

void ADevRobotRange::OnRobotFainted(APawn* /*Pawn*/)
{
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot faints (chain %.0f)"), GetSeconds(), Robot->HealthComponent->ChainDamageCounter);
	// Lying, it walks nowhere: its tree waits for it to stand again.
	if (ABaseAIController* Controller = DevRobotRangePrivate::GetController(Robot))
	{
		Controller->StopMovement();
		Controller->PauseBehaviorTreeControl(DevRobotRangePrivate::FaintReason);
	}
}

void ADevRobotRange::OnRobotAriseStart()
{
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot starts to rise (chain %.0f)"), GetSeconds(), Robot->HealthComponent->ChainDamageCounter);
}

void ADevRobotRange::OnRobotArise()
{
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot stands again as a %s (chain %.0f)"), GetSeconds(), DevRobotRangePrivate::StateName(Robot->HealthComponent->OblivaxState),
		Robot->HealthComponent->ChainDamageCounter);
	// Undoes the pause from OnRobotFainted, under the same reason; without it the tree would stay
	// halted after the rise.
	if (ABaseAIController* Controller = DevRobotRangePrivate::GetController(Robot))
	{
		if (UBehaviorTreeComponent* Tree = Controller->GetBehaviorTreeComponent())
		{
			Tree->ResumeLogic(DevRobotRangePrivate::FaintReason);
		}
	}
	// Only a rise that follows the first grenade alone leads to the second; once that is counted,
	// later rises set no timer.
	if (GrenadesThrown == 1)
	{
		FTimerDelegate Throw;
		// The lambda supplies the grenade class, and its weak binding keeps it from running on a
		// destroyed actor. Another rise before the delay is over restarts the wait, since the
		// handle is the same.
		Throw.BindWeakLambda(this, [this]() { ThrowGrenade(SecondGrenadeClass); });
		GetWorld()->GetTimerManager().SetTimer(GrenadeTimer, Throw, SecondGrenadeDelay, false);
	}
}

void ADevRobotRange::OnRobotBecomeZombie()
{
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot crippled into a zombie"), GetSeconds());
}

void ADevRobotRange::OnRobotBecomeCrawler()
{
	UE_LOG(LogDevRobot, Display, TEXT("%.2f s: robot crippled into a crawler"), GetSeconds());
}
