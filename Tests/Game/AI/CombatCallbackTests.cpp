// The AI combat callbacks built so far, on AI pawns in the game world: the rocket component's
// horizontal aim-angle test, the walker's rocket-salvo decision, the dodge cooldown's two ends (with the two components' defaults) and the
// controller's reset of the orientation offset after a move back.

#include "AIPawnFixture.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Enemies/M62Controller.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "TimerManager.h"

namespace CombatCallbackTestsPrivate
{
class FCombatCallbackTest : public FAIPawnTest
{
protected:
	template<class T>
	T* AddComponent(AActor* Owner)
	{
		T* Made = NewObject<T>(Owner);
		Made->RegisterComponent();
		return Made;
	}
};
} // namespace CombatCallbackTestsPrivate

using namespace CombatCallbackTestsPrivate;

TEST_F(FCombatCallbackTest, ARocketComponentTakesTargetsWithinItsHalfAngleOfTheAimsYawOnly)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	Pawn->SetActorRotation(FRotator::ZeroRotator);
	URocketsShootingComponent* Rockets = AddComponent<URocketsShootingComponent>(Pawn);
	EXPECT_FLOAT_EQ(GetDefault<URocketsShootingComponent>()->AcceptableHalfAngleToShootRocket, 15.f);
	EXPECT_TRUE(GetDefault<URocketsShootingComponent>()->bWantsInitializeComponent);
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(0.0, 3000.0, 100.0), nullptr);
	ASSERT_NE(Target, nullptr);
	auto Place = [&](double Yaw, double Height) {
		Target->SetActorLocation(FVector(0.0, 0.0, 100.0) + FRotator(0.0, Yaw, 0.0).Vector() * 1000.0 + FVector(0.0, 0.0, Height));
	};
	// Before Setup the aim is the zero rotation: along +X.
	struct FCase
	{
		double Yaw;
		double Height;
		bool bIn;
	};
	const FCase Cases[] = {{0.0, 0.0, true}, {10.0, 0.0, true}, {-10.0, 0.0, true}, {20.0, 0.0, false}, {180.0, 0.0, false}, {0.0, 5000.0, false}};
	for (const FCase& Case : Cases)
	{
		Place(Case.Yaw, Case.Height);
		EXPECT_EQ(Rockets->IsTargetInWeaponAngle(Target), Case.bIn) << Case.Yaw << " degrees, " << Case.Height << " up";
	}

	// With a weapon holder whose weapon uses the holder's attach point: the owner's mesh socket
	// (here none: the mesh's own rotation, the pawn's facing), the pitch never counts.
	Pawn->Weapons->MuzzleAttachPoint = NAME_None;
	Rockets->Setup(FRocketsShootingParameters(), Pawn->Weapons);
	Pawn->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	Place(95.0, 0.0);
	EXPECT_TRUE(Rockets->IsTargetInWeaponAngle(Target));
	Place(0.0, 0.0);
	EXPECT_FALSE(Rockets->IsTargetInWeaponAngle(Target));
}

TEST_F(FCombatCallbackTest, TheDodgeCooldownEndsInCheckingWithAnAimingAggressorAndAtRestWithout)
{
	const UDodgeComponent* Defaults = GetDefault<UDodgeComponent>();
	EXPECT_FALSE(Defaults->BasicDodgeConfig.bEnableDodge) << "a dodge placed with defaults never dodges";
	EXPECT_FLOAT_EQ(Defaults->BasicDodgeConfig.DodgeCooldown, 8.f);
	EXPECT_FLOAT_EQ(Defaults->MinimumAimingTime, 0.5f);
	EXPECT_FLOAT_EQ(Defaults->MaxHalfAngleToThreatToProcessDodge, 15.f);
	EXPECT_FALSE(Defaults->bAllowToDodgeWhileMoving);
	EXPECT_FALSE(Defaults->bPreferMontageInTheLastMovementDirection);
	EXPECT_TRUE(Defaults->bOrientRotationToTargetWhilePerformingDodge);
	EXPECT_FALSE(Defaults->bDebugDraw);
	EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick && Defaults->bWantsInitializeComponent);

	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UDodgeComponent* Dodge = AddComponent<UDodgeComponent>(Pawn);
	Dodge->BasicDodgeConfig.DodgeCooldown = 1.f;

	// No aggressor: back to rest, the cooldown's handle gone.
	Dodge->OnDodgeMontageEnded(nullptr, false);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Cooldown);
	EXPECT_TRUE(Dodge->IsCooldownRunning());
	World->AdvanceSeconds(1.1);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
	EXPECT_FALSE(Dodge->IsCooldownRunning());

	// An aggressor still within its aiming wait counts too.
	Dodge->OnAggressorAdded(GetPlayer());
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	EXPECT_TRUE(Dodge->IsAimingTimerRunning());
	Dodge->OnDodgeMontageEnded(nullptr, false);
	Dodge->OnDodgeCooldownFinished();
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);
	EXPECT_FALSE(Dodge->IsCooldownRunning());
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Dodge->IsAimingPrerequisiteMet());

	// Aimed long enough: the cooldown's end goes on checking.
	Dodge->OnDodgeMontageEnded(nullptr, false);
	World->AdvanceSeconds(1.1);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::CheckingDodgeConditions);

	// The aggressor went away: rest again, and the next cooldown ends at rest.
	Dodge->OnAggressorRemoved(GetPlayer());
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
	EXPECT_FALSE(Dodge->IsAimingPrerequisiteMet());
	Dodge->OnDodgeMontageEnded(nullptr, false);
	World->AdvanceSeconds(1.1);
	EXPECT_EQ(Dodge->GetState(), EDodgeState::Inactive);
}

TEST_F(FCombatCallbackTest, OnlyTheMoveBackRequestResetsTheOrientationOffset)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	UAIMovementComponent* Movement = Cast<UAIMovementComponent>(Pawn->GetMovementComponent());
	ASSERT_TRUE(Controller && Movement);
	for (const int32 Type : {0, 1, 3, 4})
	{
		Movement->SetOrientOffset(30.f);
		Controller->ResetOrientOffsetAfterMoveBack(Type, EPathFollowingResult::Success);
		EXPECT_FLOAT_EQ(Movement->GetOrientOffset(), 30.f) << Type;
	}
	Controller->ResetOrientOffsetAfterMoveBack(2, EPathFollowingResult::Aborted);
	EXPECT_FLOAT_EQ(Movement->GetOrientOffset(), 0.f) << "whatever the result";
}

TEST_F(FCombatCallbackTest, TheWalkerFiresASalvoOnlyAtAPlayerDrivenTargetItsRocketsAimAt)
{
	AAIPawnTestCharacter* Walker = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0), nullptr);
	ASSERT_NE(Walker, nullptr);
	Walker->SetActorRotation(FRotator::ZeroRotator);
	URocketsShootingComponent* Rockets = AddComponent<URocketsShootingComponent>(Walker);
	AM62Controller* Controller = World->Spawn<AM62Controller>(AM62Controller::StaticClass());
	ASSERT_NE(Controller, nullptr);
	Controller->Possess(Walker);
	ASSERT_EQ(Controller->GetRocketsShootingComponent(), Rockets);
	UAITargetsComponent* Targets = Controller->AITargetsComponent;
	ASSERT_NE(Targets, nullptr);
	APawn* Player = GetPlayer();
	Player->SetActorLocation(FVector(1500.0, 0.0, 100.0));
	Targets->SetForcedTarget(Player, -1.f, true, true);
	ASSERT_EQ(Targets->GetTargetCharacter(), Player);

	EXPECT_TRUE(Controller->bRocketsOnCooldown) << "a walker starts with its rockets cooling down";
	EXPECT_FALSE(Controller->IsSalvoAllowed());
	Controller->bRocketsOnCooldown = false;
	Controller->RocketAttackProbability = 1.f;
	EXPECT_TRUE(Controller->IsSalvoAllowed());

	struct FCase
	{
		const TCHAR* Name;
		bool bFury;
		bool bStomp;
		FVector PlayerAt;
	};
	const FCase Cases[] = {
		{TEXT("in fury"), true, false, FVector(1500.0, 0.0, 100.0)},
		{TEXT("during a stomp"), false, true, FVector(1500.0, 0.0, 100.0)},
		{TEXT("outside the rockets' half-angle"), false, false, FVector(1500.0, 1500.0, 100.0)},
	};
	for (const FCase& Case : Cases)
	{
		Controller->bFury = Case.bFury;
		Controller->bStompInProgress = Case.bStomp;
		Player->SetActorLocation(Case.PlayerAt);
		EXPECT_FALSE(Controller->IsSalvoAllowed()) << Case.Name;
		EXPECT_FALSE(Controller->bRocketsOnCooldown) << Case.Name << ": no roll, no cooldown";
	}
	Controller->bFury = Controller->bStompInProgress = false;
	Player->SetActorLocation(FVector(1500.0, 0.0, 100.0));

	// An AI target in front of the rockets is no reason for a salvo.
	AAIPawnTestCharacter* Ally = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(1200.0, 0.0, 100.0));
	ASSERT_NE(Ally, nullptr);
	Targets->SetForcedTarget(Ally, -1.f, true, true);
	ASSERT_EQ(Targets->GetTargetCharacter(), Ally);
	EXPECT_FALSE(Controller->IsSalvoAllowed());
	Targets->SetForcedTarget(Player, -1.f, true, true);
	ASSERT_EQ(Targets->GetTargetCharacter(), Player);

	// A lost roll cools the rockets down for the set time.
	Controller->RocketAttackProbability = 0.f;
	Controller->RocketsCooldown = 2.f;
	FMath::RandInit(997);
	EXPECT_FALSE(Controller->IsSalvoAllowed());
	EXPECT_TRUE(Controller->bRocketsOnCooldown);
	Controller->RocketAttackProbability = 1.f;
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Controller->IsSalvoAllowed()) << "still cooling down";
	World->AdvanceSeconds(1.1);
	EXPECT_FALSE(Controller->bRocketsOnCooldown);
	EXPECT_TRUE(Controller->IsSalvoAllowed());

	// A team change forgets a remembered target that is no longer hostile.
	AAIPawnTestCharacter* Comrade = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 800.0, 100.0));
	Controller->RememberedTarget = Comrade;
	Walker->AIComponent->OnChangeTeam.Broadcast(Walker);
	EXPECT_FALSE(Controller->RememberedTarget.IsValid());
}
