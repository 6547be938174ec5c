// Blueprint classes from content: the class and its default object, inherited component
// overrides, added components on spawned actors, blueprint parents, and broken blueprints.

#include "Components/SceneComponent.h"
#include "Content/ContentLoader.h"
#include "ContentTestTypes.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Logging/ScopedLogCapture.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace BlueprintTestsPrivate
{
UClass* LoadTestClass(const TCHAR* Path)
{
	return LoadClass<AContentTestActor>(nullptr, Path);
}

const TCHAR* const ActorClassPath = TEXT("/Test/Blueprints/BP_TestActor.BP_TestActor_C");
const TCHAR* const ChildClassPath = TEXT("/Test/Blueprints/BP_TestActorChild.BP_TestActorChild_C");
}

using namespace BlueprintTestsPrivate;

TEST(BlueprintClass, TheClassAndItsDefaultsComeFromTheFile)
{
	UClass* Class = LoadTestClass(ActorClassPath);
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetName(), TEXT("BP_TestActor_C"));
	EXPECT_EQ(Class->GetSuperClass(), AContentTestActor::StaticClass());
	EXPECT_TRUE(FBlueprintConstruction::IsBlueprintClass(Class));
	EXPECT_FALSE(FBlueprintConstruction::IsBlueprintClass(AContentTestActor::StaticClass()));
	EXPECT_EQ(FBlueprintConstruction::GetNativeParentClass(Class), AContentTestActor::StaticClass());
	EXPECT_EQ(LoadTestClass(TEXT("/Test/Blueprints/BP_TestActor")), Class) << "the package path names the class too";
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Blueprints/BP_TestActor")).IsEmpty());

	const AContentTestActor* Defaults = Class->GetDefaultObject<AContentTestActor>();
	EXPECT_EQ(Defaults->Health, 250);
	EXPECT_EQ(Defaults->Title, TEXT("Lamp Post"));
	ASSERT_EQ(Defaults->Tags.Num(), 1);
	EXPECT_EQ(Defaults->Tags[0], FName(TEXT("Lit")));
	ASSERT_NE(Defaults->Sensor, nullptr);
	EXPECT_FLOAT_EQ(Defaults->Sensor->Range, 900.f) << "overridden inherited component";
	EXPECT_EQ(Defaults->Sensor->Channel, FName(TEXT("Hearing")));
	EXPECT_EQ(GetDefault<AContentTestActor>()->Health, 100) << "the native parent is untouched";
	EXPECT_FLOAT_EQ(GetDefault<AContentTestActor>()->Sensor->Range, 500.f);

	const FBlueprintClassData* Data = FBlueprintConstruction::FindClassData(Class);
	ASSERT_NE(Data, nullptr);
	ASSERT_EQ(Data->AddedComponents.Num(), 3);
	EXPECT_EQ(Data->AddedComponents[1].Name, FName(TEXT("Glow")));
	EXPECT_EQ(Data->AddedComponents[1].ParentName, FName(TEXT("Lamp")));
	EXPECT_EQ(Data->AddedComponents[1].SocketName, FName(TEXT("Bulb")));
	EXPECT_FLOAT_EQ(Cast<UTestLampComponent>(Data->AddedComponents[0].Template)->Brightness, 1.5f);
}

TEST(BlueprintClass, ABlueprintParentPassesOnItsDefaultsAndComponents)
{
	UClass* Child = LoadTestClass(ChildClassPath);
	ASSERT_NE(Child, nullptr);
	UClass* Parent = LoadTestClass(ActorClassPath);
	EXPECT_EQ(Child->GetSuperClass(), Parent);
	const AContentTestActor* Defaults = Child->GetDefaultObject<AContentTestActor>();
	EXPECT_EQ(Defaults->Health, 400);
	EXPECT_EQ(Defaults->Title, TEXT("Lamp Post")) << "inherited from the parent blueprint";
	EXPECT_FLOAT_EQ(Defaults->Sensor->Range, 1200.f);
	EXPECT_EQ(Defaults->Sensor->Channel, FName(TEXT("Hearing")));
	UTestLampComponent* ChildLamp = Cast<UTestLampComponent>(FBlueprintConstruction::FindComponentTemplate(Child, TEXT("Lamp")));
	UTestLampComponent* ParentLamp = Cast<UTestLampComponent>(FBlueprintConstruction::FindComponentTemplate(Parent, TEXT("Lamp")));
	ASSERT_NE(ChildLamp, nullptr);
	ASSERT_NE(ParentLamp, nullptr);
	EXPECT_NE(ChildLamp, ParentLamp);
	EXPECT_FLOAT_EQ(ChildLamp->Brightness, 3.f);
	EXPECT_FLOAT_EQ(ParentLamp->Brightness, 1.5f);
	EXPECT_EQ(ChildLamp->GetRelativeLocation(), FVector(0.0, 0.0, 300.0)) << "the override starts from the parent's template";
}

TEST(BlueprintClass, ABrokenBlueprintReportsItsProblemsAndKeepsTheRest)
{
	FScopedLogCapture Log;
	UClass* Class = LoadTestClass(TEXT("/Test/Blueprints/BP_Broken.BP_Broken_C"));
	ASSERT_NE(Class, nullptr);
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Blueprints/BP_Broken"));
	auto Has = [&Errors](const TCHAR* Property, const TCHAR* Problem)
	{
		for (const FContentLoadError& Error : Errors)
		{
			if (Error.Property == Property && Error.Problem.Contains(Problem) && Error.File == TEXT("Tests/Fixtures/Content/Blueprints/BP_Broken.json"))
			{
				return true;
			}
		}
		return false;
	};
	EXPECT_TRUE(Has(TEXT("Defaults.Health"), TEXT("expected a number")));
	EXPECT_TRUE(Has(TEXT("ComponentOverrides.Nothing"), TEXT("no component named Nothing")));
	EXPECT_TRUE(Has(TEXT("Components[0] (Body)"), TEXT("already used")));
	EXPECT_TRUE(Has(TEXT("Components[1] (Ghost).Class"), TEXT("NoSuchComponent")));
	EXPECT_TRUE(Has(TEXT("Components[2] (Kept).Parent"), TEXT("Nowhere")));
	EXPECT_EQ(Errors.Num(), 5);

	const AContentTestActor* Defaults = Class->GetDefaultObject<AContentTestActor>();
	EXPECT_EQ(Defaults->Health, 100);
	EXPECT_EQ(Defaults->Title, TEXT("Still Loaded"));
	const FBlueprintClassData* Data = FBlueprintConstruction::FindClassData(Class);
	ASSERT_EQ(Data->AddedComponents.Num(), 1);
	EXPECT_EQ(Data->AddedComponents[0].Name, FName(TEXT("Kept")));
	EXPECT_TRUE(Data->AddedComponents[0].ParentName.IsNone()) << "an unknown parent falls back to the root";
}

TEST(BlueprintClass, SpawnedActorsGetTheDefaultsAndTheAddedComponents)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UClass* Class = LoadTestClass(ActorClassPath);
	ASSERT_NE(Class, nullptr);
	AContentTestActor* Actor = TestWorld.Spawn<AContentTestActor>(Class, FTransform(FVector(10.0, 20.0, 0.0)));
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->Health, 250);
	EXPECT_FLOAT_EQ(Actor->Sensor->Range, 900.f) << "instances copy the overridden subobject";
	EXPECT_NE(Actor->Sensor, Class->GetDefaultObject<AContentTestActor>()->Sensor);

	UTestLampComponent* Lamp = Actor->FindComponentByName<UTestLampComponent>(TEXT("Lamp"));
	UTestLampComponent* Glow = Actor->FindComponentByName<UTestLampComponent>(TEXT("Glow"));
	UTestSensorComponent* Ears = Actor->FindComponentByName<UTestSensorComponent>(TEXT("Ears"));
	ASSERT_NE(Lamp, nullptr);
	ASSERT_NE(Glow, nullptr);
	ASSERT_NE(Ears, nullptr);
	EXPECT_EQ(Lamp->GetOuter(), Actor);
	EXPECT_EQ(Lamp->GetOwner(), Actor);
	EXPECT_EQ(Lamp->CreationMethod, EComponentCreationMethod::SimpleConstructionScript);
	EXPECT_FLOAT_EQ(Lamp->Brightness, 1.5f);
	EXPECT_EQ(Lamp->GetAttachParent(), Actor->GetRootComponent());
	EXPECT_EQ(Lamp->GetComponentLocation(), FVector(10.0, 20.0, 300.0));
	EXPECT_EQ(Glow->GetAttachParent(), Lamp);
	EXPECT_EQ(Glow->GetAttachSocketName(), FName(TEXT("Bulb")));
	EXPECT_EQ(Glow->Color, FLinearColor(1.f, 0.8f, 0.2f, 1.f));
	EXPECT_FLOAT_EQ(Ears->Range, 50.f);
	EXPECT_TRUE(Lamp->IsRegistered());
	EXPECT_TRUE(Glow->IsRegistered());
	EXPECT_TRUE(Ears->IsRegistered());

	// The child blueprint adds on top of its parent's components and changes the inherited one.
	AContentTestActor* ChildActor = TestWorld.Spawn<AContentTestActor>(LoadTestClass(ChildClassPath));
	ASSERT_NE(ChildActor, nullptr);
	UTestLampComponent* ChildLamp = ChildActor->FindComponentByName<UTestLampComponent>(TEXT("Lamp"));
	UTestLampComponent* Spare = ChildActor->FindComponentByName<UTestLampComponent>(TEXT("Spare"));
	ASSERT_NE(ChildLamp, nullptr);
	ASSERT_NE(Spare, nullptr);
	EXPECT_FLOAT_EQ(ChildLamp->Brightness, 3.f);
	EXPECT_EQ(Spare->GetAttachParent(), ChildActor->FindComponentByName<USceneComponent>(TEXT("Glow")));
	EXPECT_EQ(ChildActor->Health, 400);
	EXPECT_FLOAT_EQ(Lamp->Brightness, 1.5f) << "the parent class's actors keep theirs";
}

TEST(BlueprintClass, ARootMadeByAddedComponentsStandsAtTheSpawnTransform)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Blueprints/BP_Marker.BP_Marker_C"));
	ASSERT_NE(Class, nullptr);
	AActor* Actor = TestWorld.Spawn<AActor>(Class, FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, -50.0, 20.0)));
	ASSERT_NE(Actor, nullptr);
	ASSERT_NE(Actor->GetRootComponent(), nullptr);
	EXPECT_EQ(Actor->GetRootComponent()->GetFName(), FName(TEXT("Pivot")));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(100.0, -50.0, 20.0));
	EXPECT_NEAR(Actor->GetActorRotation().Yaw, 90.0, 1e-6);
	UTestLampComponent* Flag = Actor->FindComponentByName<UTestLampComponent>(TEXT("Flag"));
	ASSERT_NE(Flag, nullptr);
	EXPECT_TRUE(Flag->GetComponentLocation().Equals(FVector(100.0, -50.0, 30.0), 1e-6));
}
