// Dynamic creation: a factory makes a new object of a concrete class, known only by its base.
#pragma once

#include <functional>

template <class Base>
using CFactory = std::function<Base*()>;

// NewObject<CMyView> is a factory for any CFactory of a base of CMyView.
template <class T>
T* NewObject()
{
    return new T;
}
