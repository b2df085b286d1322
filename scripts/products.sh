# The products of src/products/products.list, for the scripts. Sourced, not run; the caller
# sets `root` (the repository).

# Every product's name, one a line.
product_names() { sed -e 's/#.*//' "$root/src/products/products.list" | awk 'NF { print $1 }'; }

# The title players see of product $1.
product_title() {
  sed -e 's/#.*//' "$root/src/products/products.list" | awk -v p="$1" '$1 == p { $1 = ""; sub(/^ +/, ""); print }'
}

# Whether $1 is a product.
is_product() { product_names | grep -qx -- "$1"; }
