/*
 * Builds the floor and the robot that the anim tests spawn. The robot's constructor makes its arms
 * and sync component, and PostInitializeComponents then applies the two static settings, so a test
 * has to set AnimClass and bRemoveSync before it spawns the robot. Both statics outlive a single
 * robot and act on the next one spawned too.
 */
#include "GorranAnimTestTypes.h"

#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "TestAnimationAssets.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

UClass* AGorranAnimTestRobot::AnimClass = nullptr;
bool AGorranAnimTestRobot::bRemoveSync = false;

AGorranAnimTestFloor::AGorranAnimTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

AGorranAnimTestGun::AGorranAnimTestGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AGorranAnimTestLauncher::AGorranAnimTestLauncher(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AGorranAnimTestRobot::AGorranAnimTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The order fixes the weapons: indexes 0 and 1 get the gun class, index 2 the launcher.
	const TCHAR* Names[] = {TEXT("LeftGun"), TEXT("RightGun"), TEXT("Launcher")};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		UWeaponComponent* Arm = CreateDefaultSubobject<UFPPWeaponComponent>(Names[Index]);
		Arm->InitialWeaponClass = Index < 2 ? AGorranAnimTestGun::StaticClass() : AGorranAnimTestLauncher::StaticClass();
		Arms.Add(Arm);
	}
	WeaponSyncComponent = CreateDefaultSubobject<UFPPWeaponsSyncComponent>(TEXT("WeaponSyncComponent"));
}

void AGorranAnimTestRobot::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (bRemoveSync && WeaponSyncComponent)
	{
		// The pointer is cleared along with the component, so code that checks it finds no sync
		// component.
		WeaponSyncComponent->DestroyComponent();
		WeaponSyncComponent = nullptr;
	}
	// The mesh goes in first, since an anim instance is only created on a component that has one.
	GetMesh()->SetSkeletalMesh(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(AnimClass);
}
