// Rocket salvos on an AI pawn in the game world with a rockets rifle of its own: a counted salvo
// that ends on its last shot with the montage's "End" jump, an endless salvo ended by the
// controller's forced shooting, a start during a salvo, and a dead owner.

#include "AIPawnFixture.h"
#include "TestAnimationAssets.h"

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Enemies/Drones/BigDrone.h"
#include "Enemies/M62Character.h"
#include "Enemies/SkarnAerial.h"
#include "Enemies/SkarnTank.h"
#include "Enemies/Tarvex.h"
#include "Weapons/Firearms/Rifle.h"

namespace RocketsShootingTestsPrivate
{
const FName EndSection(TEXT("End"));

// Builds one pawn with everything a salvo touches: a looping montage, a rockets component whose
// start and stop events are counted by the listener, a controller, and a second weapon component
// that holds the rifle. Setup comes last because it takes the montage and the weapon component,
// which have to be ready by then.
class FRocketsShootingTest : public FAIPawnTest
{
protected:
	void SetUp() override
	{
		FAIPawnTest::SetUp();
		// A salvo loops its first section until told to jump to "End".
		Montage = MakeTestMontage(3.f);
		// The default section is dropped first, so that the montage has just the two sections
		// added here.
		Montage->CompositeSections.Reset();
		// The section names itself as the next one, so the first 2 seconds repeat for as long as
		// the salvo lasts. The end section covers the last second and names no successor, so the
		// montage runs out after the jump.
		Montage->CompositeSections.Add({TEXT("Salvo"), 0.f, TEXT("Salvo")});
		Montage->CompositeSections.Add({EndSection, 2.f, NAME_None});

		Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0), nullptr);
		// A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
		// these pointers without checking them again.
		ASSERT_NE(Pawn, nullptr);
		Rockets = NewObject<URocketsShootingComponent>(Pawn);
		Rockets->RegisterComponent();
		Rockets->OnShootingStarted.AddDynamic(Listener, &UAIPawnTestListener::OnRocketsStarted);
		Rockets->OnShootingStopped.AddDynamic(Listener, &UAIPawnTestListener::OnRocketsStopped);
		Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
		Controller->Possess(Pawn);

		RocketsWeapons = NewObject<UWeaponComponent>(Pawn);
		RocketsWeapons->RegisterComponent();
		FActorSpawnParameters Params;
		Params.Owner = Pawn;
		Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Pawn->GetActorTransform(), Params);
		ASSERT_NE(Rifle, nullptr);
		Rifle->AssignWeaponComponent(RocketsWeapons);
		RocketsWeapons->SwitchWeaponTo(Rifle);
		// The switch needs time to finish, and the rifle has to be the current weapon before Setup
		// gets the component.
		World->AdvanceSeconds(0.5);
		ASSERT_EQ(RocketsWeapons->GetCurrentWeapon(), Rifle);

		FRocketsShootingParameters Parameters;
		Parameters.RocketsMontage = Montage;
		Parameters.RocketsPerSet = 4;
		// Set to something other than Manual just before Setup, so the Manual scheme seen by the
		// first test can only come from Setup.
		RocketsWeapons->WeaponControlScheme = EGameplaySystemControlScheme::AI;
		Rockets->Setup(Parameters, RocketsWeapons);
	}

	UAnimInstance* AnimInstance() const { return UPawnFunctionLibrary::GetAnimInstance(Pawn); }

	UAnimMontage* Montage = nullptr;
	AAIPawnTestCharacter* Pawn = nullptr;
	AAIPawnTestController* Controller = nullptr;
	URocketsShootingComponent* Rockets = nullptr;
	UWeaponComponent* RocketsWeapons = nullptr;
	AAIPawnTestRifle* Rifle = nullptr;
};
} // namespace RocketsShootingTestsPrivate

using namespace RocketsShootingTestsPrivate;

TEST_F(FRocketsShootingTest, ACountedSalvoEndsOnItsLastRocketWithTheEndSection)
{
	EXPECT_EQ(RocketsWeapons->WeaponControlScheme, EGameplaySystemControlScheme::Manual) << "the salvo drives the weapon";
	Rockets->ShootRockets(false);
	EXPECT_TRUE(Rockets->IsShootingRockets());
	EXPECT_EQ(Listener->RocketsStarted, 1);
	EXPECT_EQ(Rockets->GetRocketsRemaining(), 4);
	ASSERT_TRUE(AnimInstance()->Montage_IsPlaying(Montage));

	// A start during the salvo only resets the count.
	Rifle->OnShotTaken.Broadcast();
	// Broadcasting the rifle's event stands in for a shot: the salvo counts events and goes from 4
	// to 3 although nothing was fired.
	EXPECT_EQ(Rockets->GetRocketsRemaining(), 3);
	Rockets->ShootRockets(false);
	EXPECT_EQ(Rockets->GetRocketsRemaining(), 4);
	EXPECT_EQ(Listener->RocketsStarted, 1);

	// The montage's firing point makes the weapon fire; its shots count the salvo down.
	int32 Shots = 0;
	// Added after the broadcast above, so it counts only the shots that the weapon fires itself.
	// It holds a reference to a local variable, so the event must not fire after this function
	// returns; the broadcast at the end still raises the count, but after it was checked.
	Rifle->OnShotTaken.AddLambda([&Shots] { ++Shots; });
	Rockets->RocketsReady();
	// The limit of 600 steps keeps a salvo that never ends from hanging the run; the check after
	// the loop then reports it.
	for (int32 Frame = 0; Frame < 600 && Rockets->IsShootingRockets(); ++Frame)
	{
		World->Step();
	}
	EXPECT_FALSE(Rockets->IsShootingRockets());
	EXPECT_EQ(Shots, 4) << "ended on the fourth shot";
	EXPECT_EQ(Rockets->GetRocketsRemaining(), 0);
	EXPECT_EQ(Listener->RocketsStopped, 1);
	// Read before time moves on, because the end section lasts only a second and the montage has
	// no current section once it is over.
	EXPECT_EQ(AnimInstance()->Montage_GetCurrentSection(Montage), EndSection);
	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(RocketsWeapons->IsShooting()) << "the weapon was told to stop";

	// Later shots of the rifle end nothing more.
	Rifle->OnShotTaken.Broadcast();
	EXPECT_EQ(Listener->RocketsStopped, 1);
}

TEST_F(FRocketsShootingTest, AnEndlessSalvoLastsUntilTheControllersForcedShootingEnds)
{
	// The second argument is how long the forced shooting lasts: the salvo still runs after 0.5
	// seconds and is over after 1.2.
	Rockets->SetFakeShootTargetWithRockets(GetPlayer(), 1.f);
	EXPECT_TRUE(Rockets->IsShootingRockets());
	// A count of -1 marks an endless salvo. The ten shots that follow are more than the 4 of a
	// set, so a salvo that counted them would have ended.
	EXPECT_EQ(Rockets->GetRocketsRemaining(), -1);
	for (int32 Shot = 0; Shot < 10; ++Shot)
	{
		Rifle->OnShotTaken.Broadcast();
	}
	EXPECT_TRUE(Rockets->IsShootingRockets()) << "shots do not count an endless salvo";
	World->AdvanceSeconds(0.5);
	EXPECT_TRUE(Rockets->IsShootingRockets());
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Rockets->IsShootingRockets());
	EXPECT_EQ(Listener->RocketsStopped, 1);

	// Clearing the controller's record ends one too.
	Rockets->ShootRockets(true);
	ASSERT_TRUE(Rockets->IsShootingRockets());
	Controller->ClearIdleLookAtData();
	EXPECT_FALSE(Rockets->IsShootingRockets());
	EXPECT_EQ(Listener->RocketsStopped, 2);

	// Unpossessed, the controller's events no longer reach the salvo.
	Rockets->ShootRockets(true);
	// The controller has to let go before it clears its record, or the clearing would end the
	// salvo as it did above. The salvo still running also shows that unpossessing does not stop
	// it.
	Controller->UnPossess();
	Controller->ClearIdleLookAtData();
	EXPECT_TRUE(Rockets->IsShootingRockets());
}

TEST_F(FRocketsShootingTest, ADeadOwnerFiresNoRocketsAndItsStopOnlyStopsTheWeapon)
{
	Rockets->ShootRockets(false);
	// The start is confirmed first, so the salvo found ended below was ended by the death and not
	// by a failed start.
	ASSERT_EQ(Listener->RocketsStarted, 1);
	Pawn->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Rockets->IsShootingRockets());
	Rockets->RocketsReady();
	// Half a second gives the weapon time to fire if the ready call had reached it, so the ammo
	// count of 0 means something.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Rifle->GetShootedAmmo(), 0);
	Rockets->StopRockets(true);
	// The death and the explicit stop both pass without the event, so listeners cannot rely on one
	// stop for each start.
	EXPECT_EQ(Listener->RocketsStopped, 0) << "no stop is announced for the dead";
}

TEST_F(FRocketsShootingTest, TheHeavyEnemiesCarryTheRocketsComponentAndTheMachinesHandItTheirRecord)
{
	for (UClass* Class : {ABigDrone::StaticClass(), ATarvex::StaticClass(), ASkarnAerial::StaticClass(), ASkarnTank::StaticClass(), AM62Character::StaticClass()})
	{
		AActor* Made = World->Spawn<AActor>(Class, FTransform(FVector(0.0, 3000.0, 200.0)));
		ASSERT_NE(Made, nullptr) << *Class->GetName();
		URocketsShootingComponent* Found = Made->FindComponentByClass<URocketsShootingComponent>();
		ASSERT_NE(Found, nullptr) << *Class->GetName();
		// The name is checked as well as the class, since anything that looks the component up by
		// name depends on it.
		EXPECT_EQ(Found->GetFName(), FName(TEXT("RocketsShootingComponent"))) << *Class->GetName();
		// The five are spawned at the same place, so each has to go before the next one arrives.
		Made->Destroy();
	}
	const ASkarnTank* TankDefaults = GetDefault<ASkarnTank>();
	EXPECT_EQ(TankDefaults->SkarnTankParams.RocketsShootingParameters.RocketsPerSet, 0);
	ASkarnTank* Tank = World->Spawn<ASkarnTank>(ASkarnTank::StaticClass(), FTransform(FVector(0.0, -3000.0, 200.0)));
	ASSERT_NE(Tank, nullptr);
	// Nothing here calls Setup, so the tank must have handed over its weapon component while it
	// was being spawned.
	EXPECT_EQ(Tank->RocketsShootingComponent->GetRocketsWeaponComponent(), Tank->RocketsWeaponComponent);
	// The class default is 0 rockets per set, so the 6 read back can only come from this call.
	Tank->RocketsShootingComponent->SetRocketsCount(6);
	EXPECT_EQ(Tank->RocketsShootingComponent->GetParameters().RocketsPerSet, 6);
	ASkarnAerial* Aerial = World->Spawn<ASkarnAerial>(ASkarnAerial::StaticClass(), FTransform(FVector(3000.0, 0.0, 500.0)));
	ASSERT_NE(Aerial, nullptr);
	EXPECT_EQ(Aerial->RocketsShootingComponent->GetRocketsWeaponComponent(), Aerial->RocketsWeaponComponent);
}
