// The enemy base: the components every enemy carries, its ragdoll-notifying mesh, the widgets on
// the mesh at their sockets, and the health lookup.

#include "AIPawnFixture.h"
#include "EnemyCharacterTestTypes.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Enemies/OblivaxAICharacter.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

// Spawns one enemy per row and compares its inherited components with the row. The class name is
// streamed into some checks because the same lines run for three classes.
TEST_F(FAIPawnTest, AnEnemyCarriesItsComponentsOnItsMesh)
{
	struct FCase
	{
		UClass* Class;
		FName DetectionSocket;
		FName MarkerSocket;
		bool bHealth;
	};
	// Only the first class names sockets in its constructor. The other two expect NAME_None,
	// meaning the widgets hang on the mesh itself, and they differ in whether a health component
	// exists.
	const FCase Cases[] = {
		{AEnemyTestCharacter::StaticClass(), TEXT("head"), TEXT("chest"), true},
		{AEnemyTestNoHealthCharacter::StaticClass(), NAME_None, NAME_None, false},
		{AOblivaxAICharacter::StaticClass(), NAME_None, NAME_None, true},
	};
	for (const FCase& Case : Cases)
	{
		AEnemyAICharacter* Enemy = World->Spawn<AEnemyAICharacter>(Case.Class, FTransform(FVector(500.0, 0.0, 100.0)));
		ASSERT_NE(Enemy, nullptr) << *Case.Class->GetName();
		EXPECT_TRUE(Enemy->GetCharacterMesh()->IsA<UMySkeletalMeshComponent>());
		ASSERT_NE(Enemy->LootComponent, nullptr);
		ASSERT_NE(Enemy->CursorSnapComponent, nullptr);
		EXPECT_EQ(Enemy->LootComponent->GetFName(), FName(TEXT("LootComponent")));
		EXPECT_EQ(Enemy->CursorSnapComponent->GetFName(), FName(TEXT("CursorSnapComponent")));
		// The casts give both widgets one common type, which the braced list needs for its element
		// type to be deduced.
		for (USceneComponent* Widget : {static_cast<USceneComponent*>(Enemy->PlayerDetectionComponent), static_cast<USceneComponent*>(Enemy->Marker3DComponent)})
		{
			ASSERT_NE(Widget, nullptr);
			EXPECT_EQ(Widget->GetAttachParent(), Enemy->GetCharacterMesh()) << *Widget->GetName();
			EXPECT_FALSE(Widget->CanEverAffectNavigation());
		}
		EXPECT_EQ(Enemy->PlayerDetectionComponent->GetAttachSocketName(), Case.DetectionSocket);
		EXPECT_EQ(Enemy->Marker3DComponent->GetAttachSocketName(), Case.MarkerSocket);
		EXPECT_EQ(Enemy->GetMarker3DComponent(), Enemy->Marker3DComponent);
		// The component search supplies the expected pointer, so null must match null for the
		// enemy without health. The check after it then settles whether null was right for this
		// class.
		UAiHealthComponent* Health = Enemy->FindComponentByClass<UAiHealthComponent>();
		EXPECT_EQ(Enemy->GetAiHealthComponent(), Health);
		EXPECT_EQ(Health != nullptr, Case.bHealth) << *Case.Class->GetName();
	}
}
