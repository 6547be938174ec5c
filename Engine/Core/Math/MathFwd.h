#pragma once

// Forward declarations of the math types, for headers that only pass them by reference.

struct FVector;
struct FVector2D;
struct FVector4;
struct FVector3f;
struct FVector2f;
struct FIntPoint;
struct FIntVector;
struct FRotator;
struct FQuat;
struct FMatrix;
struct FTransform;
struct FPlane;
struct FBox;
struct FBox2D;
struct FSphere;
struct FBoxSphereBounds;
struct FColor;
struct FLinearColor;
struct FRandomStream;
