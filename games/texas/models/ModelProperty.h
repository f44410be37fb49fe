#pragma once

#include <utility>

// A model property: a getter and a setter of the same name. The interface
// declares it with QUORVA_ABSTRACT_PROPERTY; the model implements it with
// QUORVA_MODEL_PROPERTY, which also declares the private member Name_ with
// the given initial value.
#define QUORVA_ABSTRACT_PROPERTY(Type, Name) \
    virtual Type Name() const = 0;           \
    virtual void Name(Type value) = 0;

#define QUORVA_MODEL_PROPERTY(Type, Name, ...) \
  public:                                      \
    Type Name() const override {               \
        return Name##_;                        \
    }                                          \
    void Name(Type value) override {           \
        Name##_ = std::move(value);            \
    }                                          \
                                               \
  private:                                     \
    Type Name##_{__VA_ARGS__};                 \
                                               \
  public:
